// Whole programs from start to exit. Needs a display.

#include "RatioTargets.h"
#include "support/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace
{

constexpr const char* kPeakMemory = "peakMiB";

/// Runs a program in silence and gives its peak memory in MiB; no value when it fails.
std::optional<double> Run(std::vector<std::string> command)
{
    const ChildProcess::Ending ending = ChildProcess(std::move(command)).Wait();
    if (ending.status != 0)
        return std::nullopt;
    return static_cast<double>(ending.peakMemoryKiB) / 1024.0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& command)
{
    // The first start fills the workspace and the driver's shader cache.
    std::optional<double> peak = Run(command);
    while (peak && state.KeepRunning())
        peak = Run(command);

    if (peak)
        state.counters[kPeakMemory] = *peak;
    else
        state.SkipWithError("The program failed. Is there a display?");
}

void BareWindowStart(benchmark::State& state)
{
    Measure(state, {BARE_WINDOW_PROGRAM});
}
BENCHMARK(BareWindowStart)->UseRealTime()->Unit(benchmark::kMillisecond);

void EditorStart(benchmark::State& state)
{
    const TempDir workspace;
    Measure(state, {QUARN_PROGRAM, "--workspace", workspace.Path(), "--quit-after", "3"});
}
BENCHMARK(EditorStart)->UseRealTime()->Unit(benchmark::kMillisecond);

const RatioTarget kTimeTarget("EditorStart", "BareWindowStart", 2.0);
const RatioTarget kMemoryTarget("EditorStart", "BareWindowStart", 1.5, kPeakMemory);

} // namespace
