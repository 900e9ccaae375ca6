/*
 * Times saving, loading, exporting and running a chain by way of files, with 1,000 and 10,000
 * calls. Each benchmark hands one step to `Measure`, which prepares the graph and both files
 * untimed and then repeats the step. The targets let the cost per node at most double when the
 * chain grows tenfold.
 */
#include "GraphChain.h"
#include "RatioTargets.h"
#include "graph/files/qGraphFile.h"
#include "graph/files/qScriptExport.h"
#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr char kGraphFile[] = "../scripts/chain.graph.lua";
constexpr char kScriptFile[] = "../scripts/chain.lua";

/// Times `step` per node on a chain whose graph file and script are in place. `step` tells whether it succeeded.
void Measure(benchmark::State& state, bool (*step)(NodeGraphExecutor&))
{
    // The file paths are relative, so the working directory has to be in place before anything is
    // written.
    const TempWorkingDir workspace;
    std::filesystem::create_directory("../scripts");
    NodeGraphExecutor graph;
    BuildChain(graph, state.range(0));

    // Loading needs the graph file and running needs the script, so both are written whatever the
    // step is. The flag gathers the setup and each pass: one failure anywhere fails the benchmark.
    bool succeeded = SaveGraphToLua(graph, kGraphFile) && ExportBuildGraphScript(graph, kScriptFile);
    for (auto _ : state)
        succeeded &= step(graph);

    if (!succeeded)
        state.SkipWithError("a step failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SaveGraph(benchmark::State& state)
{
    Measure(state, [](NodeGraphExecutor& graph) { return SaveGraphToLua(graph, kGraphFile); });
}
BENCHMARK(SaveGraph)->Arg(1000)->Arg(10000);

void LoadGraph(benchmark::State& state)
{
    // Each pass loads into the same graph object, which already holds the chain.
    Measure(state, [](NodeGraphExecutor& graph) { return LoadGraphFromLua(graph, kGraphFile); });
}
BENCHMARK(LoadGraph)->Arg(1000)->Arg(10000);

void ExportScript(benchmark::State& state)
{
    Measure(state, [](NodeGraphExecutor& graph) { return ExportBuildGraphScript(graph, kScriptFile); });
}
BENCHMARK(ExportScript)->Arg(1000)->Arg(10000);

void BuildFromScript(benchmark::State& state)
{
    Measure(state, [](NodeGraphExecutor& graph) {
        // A pass succeeds only if the first running script has as many nodes as the chain it was
        // exported from. The check for an empty list comes first, since index 0 may not be read
        // otherwise.
        RunLuaScript("chain.lua", "", false);
        return !g_graphRuntime.runningScripts.empty() &&
               g_graphRuntime.runningScripts[0]->nodes.size() == graph.nodes.size();
    });
}
BENCHMARK(BuildFromScript)->Arg(1000)->Arg(10000);

// Per node, so linear growth gives 1 and quadratic growth 10.
const RatioTarget kSavingIsLinear("SaveGraph/10000", "SaveGraph/1000", 2.0);
const RatioTarget kLoadingIsLinear("LoadGraph/10000", "LoadGraph/1000", 2.0);
const RatioTarget kExportingIsLinear("ExportScript/10000", "ExportScript/1000", 2.0);
const RatioTarget kBuildingIsLinear("BuildFromScript/10000", "BuildFromScript/1000", 2.0);

} // namespace
