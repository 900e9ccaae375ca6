#include "GraphChain.h"
#include "RatioTargets.h"
#include "graph/qGraphEvents.h"

#include <benchmark/benchmark.h>

#include <charconv>

namespace
{

void RunChain(benchmark::State& state)
{
    NodeGraphExecutor graph;
    BuildChain(graph, state.range(0));
    for (auto _ : state)
        UpdateGraphEvents(graph);

    if (GraphValueToFloat(graph.variables[kResultPort]) != 1.25f * static_cast<float>(state.range(0) + 1))
        state.SkipWithError("the chain gave a wrong sum");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RunChain)->Arg(10)->Arg(1000);

float ThroughText(float value)
{
    char text[64];
    const char* end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 6).ptr;
    std::from_chars(text, end, value);
    return value;
}

/// The least that a call with two numbers as texts can cost.
void FormatParseAndCall(benchmark::State& state)
{
    float a = 626.25f;
    float b = 1.25f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&a);
        benchmark::DoNotOptimize(&b);
        benchmark::DoNotOptimize(ADD_Float(ThroughText(a), ThroughText(b)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FormatParseAndCall);

/// Calls, links, and built-in nodes, whose ids are checked against those in use.
void BuildGraph(benchmark::State& state)
{
    for (auto _ : state)
    {
        NodeGraphExecutor graph;
        BuildChain(graph, state.range(0) / 2);
        for (std::int64_t i = 0; i < state.range(0) / 2; ++i)
            graph.CreateNode(NodeType::Condition, {});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BuildGraph)->Arg(1000)->Arg(10000);

const RatioTarget kCostPerNodeIsFlat("RunChain/1000", "RunChain/10", 1.5);
const RatioTarget kNodeCostsLittleMoreThanItsCall("RunChain/1000", "FormatParseAndCall", 10.0);
const RatioTarget kBuildingIsLinear("BuildGraph/10000", "BuildGraph/1000", 2.0);

} // namespace
