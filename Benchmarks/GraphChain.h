/*
 * Builds the graph that several benchmarks share: a chain of additions, each adding the same
 * variable of 1.25. A chain of `length` calls ends at 1.25 * (length + 1), so three calls give 5.
 */
#pragma once

#include "graph/qGraph.h"
#include "registry/qAutoFunction.h"
#include "registry/qPrimitives.h"

inline constexpr char kFunction[] = "BenchmarkAdd";
inline constexpr char kResultPort[] = "out_BenchmarkAdd";

/// A Tick node and `length` calls, each adding a variable to the result of the one before.
inline void BuildChain(NodeGraphExecutor& graph, std::int64_t length)
{
    // Static, so the function is registered once, however many graphs are built.
    static const AutoFunctionAny registration(kFunction, &ADD_Float, {"A", "B"});

    const int step = graph.AllocateNodeId();
    Node& variable = graph.nodes.push_back({.id = step, .name = "step", .type = NodeType::Variable});
    variable.set_property(NodeProperty::kKind, NodeKind::kVariable);
    variable.set_property(NodeProperty::kType, ValueType::kFloat);
    variable.set_property(NodeProperty::kValue, "1.25");

    int previous = graph.CreateNode(NodeType::Tick, {}).id;
    for (std::int64_t i = 0; i < length; ++i)
    {
        const bool first = i == 0;
        const int call = graph.CreateNodeFromAutoFunction(kFunction, {});
        // The first call follows the Tick node, whose outgoing port has another name than a
        // call's, and takes A from the variable: 1.25 + 1.25 = 2.5.
        graph.CreateLink(previous, first ? PortName::kExec : PortName::kThen0, call, PortName::kExec);
        graph.CreateLink(first ? step : previous, first ? PortName::kValue : kResultPort, call, "A");
        graph.CreateLink(step, PortName::kValue, call, "B");
        previous = call;
    }
}
