#include "GraphChain.h"
#include "RatioTargets.h"
#include "graph/qGraphEvents.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <new>

// Every allocation of the program, its libraries included, is counted here.

namespace
{
std::atomic<std::int64_t> g_allocationCount{0};
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    g_allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{

void RunChain(benchmark::State& state)
{
    NodeGraphExecutor graph;
    BuildChain(graph, state.range(0));
    UpdateGraphEvents(graph); // The first pass declares the variables that all later ones overwrite.

    const std::int64_t allocationsBefore = g_allocationCount.load();
    for (auto _ : state)
        UpdateGraphEvents(graph);
    const auto allocations = static_cast<double>(g_allocationCount.load() - allocationsBefore);

    if (GraphValueToFloat(graph.variables[kResultPort]) != 1.25f * static_cast<float>(state.range(0) + 1))
        state.SkipWithError("the chain gave a wrong sum");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["allocations_per_node"] = allocations / static_cast<double>(state.iterations() * state.range(0));
}
BENCHMARK(RunChain)->Arg(10)->Arg(1000);

/// The same with a fixed number of passes, for counting instructions under callgrind:
///     valgrind --tool=callgrind --toggle-collect='*UpdateGraphEvents*' bin/GraphBenchmarks
///         --benchmark_filter=CountedChain
/// The count of `UpdateGraphEvents`, inclusive, over 1 + 20 passes of 1,000 nodes gives the cost of a node.
void CountedChain(benchmark::State& state)
{
    RunChain(state);
}
BENCHMARK(CountedChain)->Arg(1000)->Iterations(20);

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

const RatioTarget kCostPerNodeIsFlat("RunChain/1000", "RunChain/10", 1.2);
const RatioTarget kNodeCostsLittleMoreThanItsCall("RunChain/1000", "FormatParseAndCall", 3.0);
const RatioTarget kBuildingIsLinear("BuildGraph/10000", "BuildGraph/1000", 2.0);

} // namespace
