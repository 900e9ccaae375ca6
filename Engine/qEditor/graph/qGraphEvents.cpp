#include "graph/qGraphEvents.h"

#include "graph/qGraph.h"
#include "graph/qInterpreter.h"
#include "graph/qKeyNames.h"
#include "graph/qNodeActions.h"
#include "graph/qPinResolution.h"
#include "qEditorGlobals.h"
#include "qNumberText.h"
#include "ui/IUIContext.h"

#include <algorithm>
#include <cmath>

// Running a pass can move the graph's nodes, so each update below fires as the last thing it does with its node.

namespace
{

constexpr float kFallbackFrameTime = 0.016f;
constexpr float kShortestMove = 0.001f;

struct EventNames
{
    const char* pressed;
    const char* held;
    const char* released;
};
constexpr EventNames kKeyEvents{NodeEvent::kKeyDown, NodeEvent::kKeyHeld, NodeEvent::kKeyUp};
constexpr EventNames kMouseEvents{NodeEvent::kMouseDown, NodeEvent::kMouseHeld, NodeEvent::kMouseUp};

float FrameTime()
{
    const float measured = g_UIContext ? g_UIContext->GetIO().DeltaTime : 0.0f;
    return measured > 0.0f ? measured : kFallbackFrameTime;
}

/// `missing` when there is no such property, 0 when it is no number.
float NumberProperty(const Node& node, const char* key, float missing = 0.0f)
{
    const std::string* text = node.FindProperty(key);
    return text ? TryParseFloat(*text).value_or(0.0f) : missing;
}

/// `missing` when the pin has no value, 0 when that is no number.
float NumberInput(NodeGraphExecutor& graph, Node& node, const char* pin, float missing, VisitedNodes& visited)
{
    const std::optional<GraphValue> value = MakeNodeEvalContext(node, graph).ResolveInputPin(pin, visited);
    return value ? TryGraphValueToFloat(*value).value_or(0.0f) : missing;
}

std::vector<int> LinkTargets(const NodeGraphExecutor& graph, const Node& node, const char* port)
{
    std::vector<int> targets;
    for (const Link& link : graph.links.From(node.id))
        if (link.fromPort == port)
            targets.push_back(link.toNodeId);
    return targets;
}

void FireEachInItsOwnPass(NodeGraphExecutor& graph, const Node& node, const char* port)
{
    const int timedNodeId = node.id;
    for (const int target : LinkTargets(graph, node, port))
    {
        VisitedNodes visited;
        RunPassFiredBy(graph, timedNodeId, target, visited);
    }
}

/// Fires a KeyPress or MouseClick node when the change from `wasDown` to `down` is its event.
void FireOnEvent(NodeGraphExecutor& graph, const Node& node, const EventNames& events, bool wasDown, bool down)
{
    const std::string_view event = node.PropertyOr(NodeProperty::kKind, "");
    const bool fires =
        down ? event == events.held || (event == events.pressed && !wasDown) : event == events.released && wasDown;
    graph.variables[node.StateVariable(VariablePrefix::kTriggered)] = GraphValue(fires);
    if (fires)
        RunPass(graph, node.id);
}

void UpdateKeyPress(NodeGraphExecutor& graph, Node& node)
{
    const auto named = GetKeyNameMap().find(node.get_property(NodeProperty::kKey));
    const UIKey key = named == GetKeyNameMap().end() ? UIKey::None : named->second;
    // A key typed into a text field is the field's.
    const bool down = key != UIKey::None && !g_UIContext->GetIO().WantTextInput && g_UIContext->IsKeyDown(key);

    bool& wasDown = graph.prevKeyDown[static_cast<std::size_t>(key)];
    FireOnEvent(graph, node, kKeyEvents, wasDown, down);
    wasDown = down;
}

void UpdateMouseClick(NodeGraphExecutor& graph, Node& node)
{
    const auto named = std::ranges::find(kMouseButtonNames, node.PropertyOr(NodeProperty::kButton, ""));
    if (named == std::end(kMouseButtonNames))
        return;
    const int button = static_cast<int>(named - kMouseButtonNames);
    const bool down = g_UIContext->IsMouseDown(button);

    FireOnEvent(graph, node, kMouseEvents, g_graphRuntime.mouseButtonStates[button], down);
    g_graphRuntime.mouseButtonStates[button] = down;
}

void UpdateTimer(NodeGraphExecutor& graph, Node& node)
{
    if (IsActive(node) && CountDownTimer(node, NumberProperty(node, NodeProperty::kRemainingTime), FrameTime()))
        FireEachInItsOwnPass(graph, node, PortName::kThen);
}

void UpdateTick(NodeGraphExecutor& graph, Node& node)
{
    RunPass(graph, node.id);
}

void UpdateDelay(NodeGraphExecutor& graph, Node& node)
{
    if (!IsActive(node))
        return;
    VisitedNodes read;
    const float duration = NumberInput(graph, node, PortName::kDuration, 1.0f, read);
    const float elapsed = NumberProperty(node, NodeProperty::kElapsed) + FrameTime();

    node.set_property(NodeProperty::kElapsed, FormatFixed(elapsed));
    graph.variables[node.StateVariable(VariablePrefix::kProgress)] =
        GraphValue(std::clamp(elapsed / duration, 0.0f, 1.0f));
    if (elapsed >= duration)
    {
        RewindDelay(node, false);
        FireEachInItsOwnPass(graph, node, PortName::kThen);
    }
}

void UpdateMove(NodeGraphExecutor& graph, Node& node)
{
    if (!IsActive(node))
        return;
    VisitedNodes read;
    const float from = NumberInput(graph, node, PortName::kMoveFrom, 0.0f, read);
    const float to = NumberInput(graph, node, PortName::kMoveTo, 1.0f, read);
    const float duration = std::max(kShortestMove, NumberInput(graph, node, PortName::kDuration, 1.0f, read));

    const float current = NumberProperty(node, NodeProperty::kValue, from);
    const float step = std::abs(to - from) / duration * FrameTime();
    const bool arrives = step >= std::abs(to - current);
    SetMoveValue(graph, node, arrives ? to : current + std::copysign(step, to - current));
    SetActive(node, !arrives);

    // One failing target leaves the others to run.
    const int moveId = node.id;
    VisitedNodes visited;
    for (const int target : LinkTargets(graph, node, arrives ? PortName::kDone : PortName::kThen))
        RunPassFiredBy(graph, moveId, target, visited);
}

/// The position of the first node of that type from `from` on and before `end`, else `end`.
std::size_t NextOfType(const NodeList& nodes, std::size_t from, std::size_t end, NodeType type)
{
    if (from >= end)
        return end;
    const auto first = nodes.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last = nodes.begin() + static_cast<std::ptrdiff_t>(end);
    return static_cast<std::size_t>(std::ranges::find(first, last, type, &Node::type) - nodes.begin());
}

/// Nodes that are added meanwhile wait for the next round. An update may remove nodes, so the scan goes on from the
/// same position among those that are left.
void UpdateAll(NodeGraphExecutor& graph, NodeType type, void (*update)(NodeGraphExecutor&, Node&))
{
    const std::size_t count = graph.nodes.size();
    for (std::size_t i = 0;; ++i)
    {
        const std::size_t end = std::min(count, graph.nodes.size());
        i = NextOfType(graph.nodes, i, end, type);
        if (i == end)
            return;
        update(graph, graph.nodes[i]);
    }
}

} // namespace

void UpdateGraphEvents(NodeGraphExecutor& graph)
{
    if (g_UIContext)
    {
        UpdateAll(graph, NodeType::KeyPress, UpdateKeyPress);
        UpdateAll(graph, NodeType::MouseClick, UpdateMouseClick);
    }
    UpdateAll(graph, NodeType::Timer, UpdateTimer);
    UpdateAll(graph, NodeType::Tick, UpdateTick);
    UpdateAll(graph, NodeType::DelayInterp, UpdateDelay);
    UpdateAll(graph, NodeType::MoveTo, UpdateMove);
}
