#include "GraphChain.h"
#include "RatioTargets.h"
#include "graph/qNodeEditor.h"
#include "support/editor/EditorTest.h"

#include <benchmark/benchmark.h>

#include <climits>

namespace
{

constexpr int kNodesInView = 300; ///< In rows of ten, 30 units apart, in a window of 1,600 by 900.

/// Frames of the node editor over a linked chain, laid out in rows of ten with `spacing` between the nodes' corners.
/// After `placeCount` nodes the places are used again.
void DrawFrames(benchmark::State& state, ImVec2 spacing, int placeCount, bool onlyNearLinks = false)
{
    EditorEnvironment editor;
    NodeGraphExecutor graph;
    BuildChain(graph, state.range(0));
    if (onlyNearLinks)
    {
        // Every call reads the one variable, whose links would all cross the view.
        const int variable = graph.nodes[0].id;
        LinkList links;
        for (const Link& link : graph.links)
            if (link.fromNodeId != variable || link.toNodeId < kNodesInView)
                links.push_back(link);
        graph.links = std::move(links);
    }
    for (Node& node : graph.nodes)
        node.position =
            spacing * ImVec2(static_cast<float>(node.id % 10), static_cast<float>(node.id % placeCount / 10));

    // As with the real renderer, a draw list may hold more than 65,536 vertices.
    editor.driver.ui().GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    editor.driver.SetDraw([&] { DrawNodeEditor(graph, true); });
    editor.driver.MoveMouse({400, 400});
    editor.driver.Frames(3);
    for (auto _ : state)
        editor.driver.Frame();
}

void FrameSpreadOut(benchmark::State& state)
{
    DrawFrames(state, {260, 170}, INT_MAX);
}
BENCHMARK(FrameSpreadOut)->Arg(100)->Arg(1000);

/// The worst case: nothing is out of view, so nothing can be left undrawn. Both sizes use the same places, since
/// longer links take more segments.
void FrameAllInView(benchmark::State& state)
{
    DrawFrames(state, {70, 30}, 100);
}
BENCHMARK(FrameAllInView)->Arg(100)->Arg(1000);

/// A large graph of which only the first few hundred nodes are in view, against a graph of just those. Links join
/// nodes that lie near each other.
void FrameFewInView(benchmark::State& state)
{
    DrawFrames(state, {70, 30}, INT_MAX, true);
}
BENCHMARK(FrameFewInView)->Arg(kNodesInView)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// The same graph with every call still reading the one variable: each of its links starts in view and leaves it.
void FrameFanOutOfView(benchmark::State& state)
{
    DrawFrames(state, {70, 30}, INT_MAX);
}
BENCHMARK(FrameFanOutOfView)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

const RatioTarget kSpreadOutIsLinear("FrameSpreadOut/1000", "FrameSpreadOut/100", 12.0);
const RatioTarget kAllInViewIsLinear("FrameAllInView/1000", "FrameAllInView/100", 12.0);
const RatioTarget kWhatIsInViewCosts("FrameFewInView/100000", "FrameFewInView/300", 2.0);
const RatioTarget kLinksLeavingTheViewCostWhatIsInIt("FrameFanOutOfView/100000", "FrameFanOutOfView/1000", 2.0);

} // namespace
