// Whole programs from start to exit. Needs a display.

#include "RatioTargets.h"
#include "support/ChildProcess.h"
#include "support/SampleAssets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Shared by `Measure`, which sets the counter, and the memory target, which looks it up by this
// name.
constexpr const char* kPeakMemory = "peakMiB";

/// Runs a program in silence and gives its peak memory in MiB; no value when it fails.
std::optional<double> Run(std::vector<std::string> command)
{
    const ChildProcess::Ending ending = ChildProcess(std::move(command)).Wait();
    if (ending.status != 0)
        return std::nullopt;
    return static_cast<double>(ending.peakMemoryKiB) / 1024.0;
}

// Times whole runs of `command`, after one untimed run, and reports the peak memory of the last.
void Measure(benchmark::State& state, const std::vector<std::string>& command)
{
    // The first start fills the workspace and the driver's shader cache.
    std::optional<double> peak = Run(command);
    // `peak` is tested first, so a failed run ends the loop at once, without asking for another
    // iteration. If the untimed run fails, nothing is timed at all.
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
// Wall time, because the work happens in a child process, which the CPU time of this one does not
// show.
BENCHMARK(BareWindowStart)->UseRealTime()->Unit(benchmark::kMillisecond);

void EditorStart(benchmark::State& state)
{
    // Made once, outside the timing, so the timed starts share what the first one left in it.
    const TempDir workspace;
    Measure(state, {QUARN_PROGRAM, "--workspace", workspace.Path(), "--quit-after", "3"});
}
BENCHMARK(EditorStart)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr int kPriorityModels = 50;

/// A filled workspace whose priority list names `models` small files of a dozen triangles each.
class PriorityWorkspace
{
public:
    explicit PriorityWorkspace(int models)
    {
        std::filesystem::copy(SourcePath("Workspace"), Path(), std::filesystem::copy_options::recursive);
        // Grows into a Lua table. Two models give `return { 'content/small0.stl',
        // 'content/small1.stl', }`, whose last comma Lua allows; no models give an empty table.
        std::string list = "return {";
        for (int i = 0; i < models; ++i)
        {
            const std::string name = "content/small" + std::to_string(i) + ".stl";
            WriteTestFile(Path() / name, SheetStlBytes(2, 3));
            list += " '" + name + "',";
        }
        // Comes after the copy, so a list brought along from the source cannot replace this one.
        WriteTestFile(Path() / "configs/priority_models.lua", list + " }");
    }

    std::filesystem::path Path() const { return m_folder.Path() / "workspace"; }

private:
    TempDir m_folder;
};

void StartWithPriorityModels(benchmark::State& state, int models)
{
    const PriorityWorkspace workspace(models);
    Measure(state, {QUARN_PROGRAM, "--workspace", workspace.Path(), "--quit-after", "3"});
}

// The baseline starts from the same copied workspace with an empty list, so the ratio shows what
// the models alone add.
void EditorStartWithNoPriorityModel(benchmark::State& state)
{
    StartWithPriorityModels(state, 0);
}
BENCHMARK(EditorStartWithNoPriorityModel)->UseRealTime()->Unit(benchmark::kMillisecond);

void EditorStartWith50PriorityModels(benchmark::State& state)
{
    StartWithPriorityModels(state, kPriorityModels);
}
BENCHMARK(EditorStartWith50PriorityModels)->UseRealTime()->Unit(benchmark::kMillisecond);

const RatioTarget kTimeTarget("EditorStart", "BareWindowStart", 2.0);
// Fifty models may lengthen the start by a fifth at most.
const RatioTarget kPriorityModelTarget("EditorStartWith50PriorityModels", "EditorStartWithNoPriorityModel", 1.2);
// Naming a counter makes this target compare peak memory where the one for the same two benchmarks
// above compares time.
const RatioTarget kMemoryTarget("EditorStart", "BareWindowStart", 1.5, kPeakMemory);

} // namespace
