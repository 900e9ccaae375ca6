#pragma once

#include <string>

/// A speed target: `measured` may cost at most `limit` times `baseline`, both measured in the same run.
///
/// Define one at namespace scope beside the two benchmarks it names. The program prints every ratio after its run.
/// A benchmark that calls `SetItemsProcessed` is compared per item, any other per iteration.
struct RatioTarget
{
    RatioTarget(std::string measuredName, std::string baselineName, double highestRatio, std::string counterName = {});

    std::string measured;
    std::string baseline;
    double limit;
    std::string counter; ///< The user counter to compare; empty to compare time.
};
