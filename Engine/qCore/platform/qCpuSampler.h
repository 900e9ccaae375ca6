#pragma once

#include <array>
#include <chrono>
#include <cstddef>

/// Turns running totals of processor time into a smoothed share of the machine.
class CpuSampler
{
public:
    /// The mean of the last 30 shares in percent. 0, and no sample, when the machine's total has not moved.
    double Sample(std::chrono::nanoseconds processTotal, std::chrono::nanoseconds machineTotal);

private:
    std::chrono::nanoseconds m_processTotal{};
    std::chrono::nanoseconds m_machineTotal{};
    std::array<float, 30> m_samples{};
    std::size_t m_sampleCount = 0;
};
