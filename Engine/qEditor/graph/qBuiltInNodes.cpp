/*
 * Adds nodes of the built-in types to a graph by copying rows of a fixed table. CreateNode appends
 * a bare node with a fresh id, finds the row for its type and lets Fill copy the name, ports and
 * starting properties into it. The table is only read, so nodes of one type share no state once
 * created.
 */
#include "graph/qGraph.h"
#include "graph/qNodeFactory.h"

namespace
{

constexpr float kInputPortX = -80.0f;

struct BuiltInPort
{
    const char* name;
    float y;
    const char* type = nullptr; ///< Null for a port that declares none.
};

struct BuiltInNode
{
    NodeType type;
    const char* name;
    std::vector<BuiltInPort> inputs;
    std::vector<BuiltInPort> outputs;
    std::vector<std::pair<const char*, const char*>> properties;
};

// Built on the first call and kept for the rest of the run, so the iterator that CreateNode takes
// from one call can be compared with the end from another. The search stops at the first row of a
// type, so a second row for the same type would have no effect.
const std::vector<BuiltInNode>& BuiltInNodes()
{
    using namespace PortName;
    using ValueType::kBool, ValueType::kFloat;
    constexpr const char* kFlow = ValueType::kExec;
    // Every row but MoveTo's carries this kind.
    constexpr std::pair kExecution{NodeProperty::kKind, NodeKind::kExecution};
    constexpr std::pair kInactive{NodeProperty::kActive, "false"};

    // clang-format off
    static const std::vector<BuiltInNode> table = {
        {NodeType::KeyPress, "KeyPress",
            {},
            {{kExec, 10, kFlow}, {kTriggered, 40, kBool}},
            {kExecution, {NodeProperty::kKey, "A"}, {NodeProperty::kEvent, NodeEvent::kKeyDown}}},
        {NodeType::MouseClick, "MouseClick",
            {},
            {{kExec, 10, kFlow}, {kTriggered, 40, kBool}},
            {kExecution, {NodeProperty::kButton, "Left"}, {NodeProperty::kEvent, NodeEvent::kMouseDown}}},
        {NodeType::Tick, "Tick",
            {},
            {{kExec, 10, kFlow}},
            {kExecution}},
        {NodeType::Entry, "Entry",
            {},
            {{kExec, 10, kFlow}},
            {kExecution}},
        {NodeType::DelayInterp, "DelayInterp",
            {{kExec, 10}, {kDuration, 40, kFloat}},
            {{kThen, 10, kFlow}, {kProgress, 40, kFloat}},
            {kExecution, {NodeProperty::kElapsed, "0.0"}, kInactive}},
        {NodeType::Timer, "Timer",
            {{kExec, 10}, {kDuration, 40, kFloat}},
            {{kThen, 10, kFlow}},
            {kExecution, {NodeProperty::kRemainingTime, "0.0"}, kInactive}},
        {NodeType::Condition, "Condition",
            {{kExec, 10}, {kCondition, 40, kBool}},
            {{kThen0, 10}},
            {kExecution}},
        {NodeType::MoveTo, "MoveTo",
            {{kExec, 0}, {kMoveFrom, 30, kFloat}, {kMoveTo, 60, kFloat}, {kDuration, 90, kFloat}},
            {{kThen, 0, kFlow}, {kDone, 30, kFlow}, {kResult, 60, kFloat}},
            {{NodeProperty::kValue, "0.0"}, kInactive}},
    };
    // clang-format on
    return table;
}

void Fill(Node& node, const BuiltInNode& builtIn)
{
    node.name = builtIn.name;
    for (const BuiltInPort& port : builtIn.inputs)
        AddPort(node, {port.name, false, kInputPortX, port.y}, port.type);
    for (const BuiltInPort& port : builtIn.outputs)
        AddPort(node, {port.name, true, kOutputPortX, port.y}, port.type);
    // Properties are kept as text, which is why numbers and flags stand in the table as "0.0" and
    // "false".
    for (const auto& [key, value] : builtIn.properties)
        node.set_property(key, value);
}

} // namespace

Node& NodeGraphExecutor::CreateNode(NodeType type, ImVec2 position)
{
    // The id is settled before the node joins the list, and ids in use are skipped, so a look-up
    // by this id finds this node. The returned reference holds only until a node is added or
    // removed.
    Node& node = nodes.push_back({.id = AllocateNodeId(), .name = "Unknown", .type = type, .position = position});
    const auto builtIn = std::ranges::find(BuiltInNodes(), type, &BuiltInNode::type);
    if (builtIn != BuiltInNodes().end())
        Fill(node, *builtIn);
    return node;
}
