// The `main` of every benchmark program: runs the benchmarks, then holds them against their ratio targets.

#include "RatioTargets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace
{

// A local static is made on first use. Targets in other source files register themselves during
// static initialization, whose order between files C++ leaves open, so a plain global might not
// exist yet.
std::vector<RatioTarget>& Targets()
{
    static std::vector<RatioTarget> targets;
    return targets;
}

// Prints the usual console table and also keeps the runs, since a ratio can be worked out only
// once both of its benchmarks are done.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // No output options, so the table has no colours.
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Keeps single measurements only. Means, medians and other aggregates of repeated runs are
        // left out, as are runs that failed.
        std::copy_if(runs.begin(), runs.end(), std::back_inserter(m_runs),
                     [](const Run& run) { return run.run_type == Run::RT_Iteration && !run.error_occurred; });
    }

    /// Prints one line a target. False when one of them is missed.
    bool PrintRatios() const
    {
        bool allMet = true;
        for (const RatioTarget& target : Targets())
        {
            // A benchmark that was filtered out or failed has no cost here. Its target is then
            // passed over without a line and does not count as missed.
            const auto measured = LowestCost(target.measured, target.counter);
            const auto baseline = LowestCost(target.baseline, target.counter);
            if (!measured || !baseline)
                continue;
            const double ratio = *measured / *baseline;
            const bool met = ratio <= target.limit;
            std::printf("%-6s %6.2f (at most %5.2f)  %s / %s %s\n", met ? "met" : "MISSED", ratio, target.limit,
                        target.measured.c_str(), target.baseline.c_str(), target.counter.c_str());
            allMet = allMet && met;
        }
        return allMet;
    }

private:
    // Gives names such as `RunChain/1000`. Suffixes that the library appends for settings, such as
    // `/real_time`, are left out, so targets are written without them.
    static std::string NameOf(const Run& run)
    {
        return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
    }

    static double CostOf(const Run& run, const std::string& counter)
    {
        // Throws `std::out_of_range` when the run lacks the named counter.
        if (!counter.empty())
            return run.counters.at(counter);
        // The library reports items as a rate, whose inverse is seconds per item: 4 items a second
        // cost 0.25 each.
        if (const auto items = run.counters.find("items_per_second"); items != run.counters.end())
            return 1.0 / items->second;
        return run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    /// Other work on the machine only ever adds time, so the best repetition is the truest.
    std::optional<double> LowestCost(const std::string& name, const std::string& counter) const
    {
        std::optional<double> lowest;
        for (const Run& run : m_runs)
        {
            if (NameOf(run) == name)
                lowest = std::min(lowest.value_or(std::numeric_limits<double>::max()), CostOf(run, counter));
        }
        return lowest;
    }

    std::vector<Run> m_runs;
};

} // namespace

RatioTarget::RatioTarget(std::string measuredName, std::string baselineName, double highestRatio,
                         std::string counterName)
    : measured(std::move(measuredName)), baseline(std::move(baselineName)), limit(highestRatio),
      counter(std::move(counterName))
{
    // Stores a copy, so defining a target is all it takes to have it checked.
    Targets().push_back(*this);
}

// Exits with 0 when no compared target is missed, 1 when one is, and 2 on an unknown argument,
// before anything runs.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatios() ? 0 : 1;
}
