/*
 * Does one node's step when a pass comes to it and answers with the output ports to go on from,
 * without following them. Behaviour nodes go to `RunBehaviorNode`, the others are handled here by
 * type. Timer, DelayInterp and MoveTo nodes keep their progress as text in their properties, so
 * execution that reaches an idle one starts it and goes no further for now. MoveTo and Variable
 * nodes also publish their value in the graph's variables.
 */
#include "graph/qNodeActions.h"

#include "graph/qPinResolution.h"
#include "qEditorGlobals.h"
#include "qNumberText.h"
#include "qText.h"
#include "ui/IUIContext.h"

#include <iostream>

namespace
{

/// Reading the condition must leave the pass's own set alone. It looks at one source only, so that is all to copy.
std::optional<GraphValue> PeekAtCondition(NodeGraphExecutor& graph, Node& node, const VisitedNodes& visited)
{
    // Starts empty and takes over one mark at most: that the condition's source has already run in
    // this pass.
    VisitedNodes copy;
    const Link* link = graph.links.FirstInto(node.id, PortName::kCondition);
    if (link && visited.contains(link->fromNodeId))
        copy.insert(link->fromNodeId);
    return MakeNodeEvalContext(node, graph).ResolveInputPin(PortName::kCondition, copy);
}

NextPorts RunCondition(NodeGraphExecutor& graph, Node& node, const VisitedNodes& visited)
{
    if (!IsReachedByExecution(graph.links, node, visited))
        return {};
    const std::optional<GraphValue> condition = PeekAtCondition(graph, node, visited);
    // Only a true value of kind Bool opens the first branch; no value, or a number such as 1,
    // counts as false. `kExec` is followed in both cases, after the branch.
    if (condition && condition->kind == GraphValueKind::Bool && condition->scalar.asBool)
        return {PortName::kThen0, PortName::kExec};
    return {PortName::kExec};
}

NextPorts RunTimer(const NodeGraphExecutor& graph, Node& node, const VisitedNodes& visited)
{
    // A running Timer counts down whether or not execution reaches it; only starting needs that.
    // As one call does one or the other, the call that starts a Timer takes no time off it.
    if (IsActive(node))
    {
        const float remaining = ParseFloat(node.PropertyOr(NodeProperty::kRemainingTime, ""));
        // Without a UI context no time passes.
        if (CountDownTimer(node, remaining, g_UIContext ? g_UIContext->GetDeltaTime() : 0.0f))
            return {PortName::kThen};
    }
    else if (IsReachedByExecution(graph.links, node, visited))
    {
        // The duration is copied into a string before the property is set, because adding an entry
        // can move the others and leave the view dangling. A Timer without a duration gets 1.0.
        node.set_property(NodeProperty::kRemainingTime, std::string(node.PropertyOr(NodeProperty::kDuration, "1.0")));
        SetActive(node, true);
    }
    return {};
}

void StartMove(NodeGraphExecutor& graph, Node& node)
{
    std::cout << "[MoveTo] Activation triggered for node " << std::to_string(node.id) << ", resetting value.\n";
    // With an empty set, the start value is resolved regardless of what has run in this pass.
    VisitedNodes fresh;
    const std::optional<GraphValue> from = MakeNodeEvalContext(node, graph).ResolveInputPin(PortName::kMoveFrom, fresh);
    // A start pin that yields no value means starting from 0.
    SetMoveValue(graph, node, from ? GraphValueToFloat(*from) : 0.0f);
    SetActive(node, true);
}

void InitialiseVariable(NodeGraphExecutor& graph, Node& node)
{
    // The parsed value goes to three places: the graph variable of the node's name, the node's
    // value property as text, and the declared type of its output pin. Variable nodes of the same
    // name share one variable, so the last to run sets it.
    const VariantValue value = ParseVariantByType(std::string(node.PropertyOr(NodeProperty::kInitial, "0")),
                                                  node.PropertyOr(NodeProperty::kType, ValueType::kFloat));
    const std::string text = VariantAsText(value);
    graph.variables[node.name] = VariantToGraphValue(value);
    node.set_property(NodeProperty::kValue, text);
    node.SetPinProperty(PinProperty::kOutputType, PortName::kValue, VariantTypeName(value));
    std::cout << "[ExecuteNode] Variable '" << EscapeControlCharacters(node.name)
              << "' := " << EscapeControlCharacters(text) << " (type: " << VariantTypeName(value) << ")\n";
}

/// `RunNode` of any node but a behaviour node.
[[gnu::noinline]] NextPorts RunBuiltInNode(NodeGraphExecutor& graph, Node& node, VisitedNodes& visited)
{
    switch (node.type)
    {
    case NodeType::Condition:
        return RunCondition(graph, node, visited);
    case NodeType::Timer:
        return RunTimer(graph, node, visited);
    case NodeType::DelayInterp:
        // Rewinds even a delay that is under way, so reaching it again starts it over. A MoveTo,
        // in contrast, ignores execution until it is no longer active.
        if (IsReachedByExecution(graph.links, node, visited))
            RewindDelay(node, true);
        return {};
    case NodeType::MoveTo:
        if (IsReachedByExecution(graph.links, node, visited) && !IsActive(node))
            StartMove(graph, node);
        return {};
    case NodeType::Variable:
        InitialiseVariable(graph, node);
        return {PortName::kExec};
    // Takes in event nodes, constants, Lerp and type numbers that the enum does not list.
    default:
        return {PortName::kExec};
    }
}

} // namespace

NextPorts RunNode(NodeGraphExecutor& graph, Node& node, VisitedNodes& visited)
{
    // Most nodes that run are behaviour nodes, which then pass straight on, with nothing of this frame to set up.
    if (node.type == NodeType::Behavior)
        return RunBehaviorNode(graph, node, visited);
    return RunBuiltInNode(graph, node, visited);
}

bool IsActive(const Node& node)
{
    // A node that never had the property set counts as inactive.
    return node.PropertyIs(NodeProperty::kActive, BoolText(true));
}

void SetActive(Node& node, bool active)
{
    node.set_property(NodeProperty::kActive, BoolText(active));
}

bool CountDownTimer(Node& timer, float remaining, float seconds)
{
    // With 0.5 left, a step of 0.25 stores 0.25 and gives true. With 0.25 left, the same step
    // gives exactly 0, which counts as used up: the Timer stops, and the stored time stays until
    // the next start overwrites it.
    const float rest = remaining - seconds;
    if (rest > 0.0f)
        timer.set_property(NodeProperty::kRemainingTime, FormatFixed(rest));
    else
        SetActive(timer, false);
    return rest > 0.0f;
}

void RewindDelay(Node& delay, bool active)
{
    delay.set_property(NodeProperty::kElapsed, "0.0");
    SetActive(delay, active);
}

void SetMoveValue(NodeGraphExecutor& graph, Node& move, float value)
{
    // The text on the node and the number in the graph variable must change together, so set the
    // value through here.
    move.set_property(NodeProperty::kValue, FormatFixed(value));
    graph.variables[move.StateVariable(VariablePrefix::kResult)] = GraphValue(value);
}
