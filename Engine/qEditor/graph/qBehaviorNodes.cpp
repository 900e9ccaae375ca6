// Setters, function calls and expression nodes.

#include "graph/qGraph.h"
#include "graph/qNodeActions.h"
#include "graph/qPinResolution.h"
#include "graph/qReused.h"
#include "qExpression.h"
#include "qText.h"
#include "registry/qFunctionRegistry.h"

#include <iostream>
#include <stdexcept>

namespace
{

/// What a node's run writes over and over, taken once for the run.
struct RunStorage
{
    InputValues inputs;
    std::vector<std::string> arguments; ///< A function call's argument texts.
};

/// Gives what the node keeps, brought up to date after gathering, which may have changed the node's properties.
/// Every node that runs comes through here, so it is always inlined into its one caller, whatever else the file holds.
[[gnu::always_inline]] inline NodeRuntime& GatherInputs(NodeGraphExecutor& graph, Node& node, VisitedNodes& visited,
                                                        InputValues& inputs)
{
    const NodeEvalContext context = MakeNodeEvalContext(node, graph);
    context.BuildInputContext(visited, inputs);
    NodeRuntime& kept = context.Kept();
    if (!context.IsValueLinked() || inputs.contains(PortName::kValue))
        return kept;

    for (const Link& link : graph.links.Into(node.id))
        if (const Node* source =
                std::string_view(link.toPort) == PortName::kValue ? graph.GetNodeById(link.fromNodeId) : nullptr)
            if (const GraphValue* value = FindVariable(graph.variables, source->name))
                inputs[PortName::kValue] = GraphValueToVariant(*value);
    return kept;
}

std::optional<VariantValue> ValueToSet(const Node& setter, const InputValues& inputs)
{
    if (const VariantValue* input = inputs.Find(PortName::kValue))
        return *input;

    const std::string text(setter.PropertyOr(NodeProperty::kValue, setter.PropertyOr(NodeProperty::kDefaultValue, "")));
    if (text.empty())
        return std::nullopt;
    const std::string* type = setter.FindPinProperty(PinProperty::kInputType, PortName::kValue);
    return ParseVariantByType(text, type ? std::string_view(*type) : ValueType::kFloat);
}

void AssignVariable(NodeGraphExecutor& graph, const std::string& name, const VariantValue& value)
{
    const std::string text = VariantAsText(value);
    graph.variables[name] = VariantToGraphValue(value);
    for (Node& node : graph.nodes)
        if (node.name == name && node.PropertyIs(NodeProperty::kKind, NodeKind::kVariableGet))
            node.set_property(NodeProperty::kValue, text);

    if (g_graphRuntime.variables.GetLocalVariable(name))
        g_graphRuntime.variables.SetLocalFromString(name, text);
    else
        SetRegisteredFromString(name, text);
}

NextPorts RunSetter(NodeGraphExecutor& graph, const Node& node, const InputValues& inputs, const VisitedNodes& visited)
{
    if (!IsReachedByExecution(graph.links, node, visited))
    {
        const bool linked = graph.links.FirstInto(node.id, PortName::kExec) != nullptr;
        std::cout << "[SETTER SKIPPED] " << (linked ? "has exec, but not triggered: " : "no exec connected: ")
                  << EscapeControlCharacters(node.name) << '\n';
        return {};
    }
    if (!node.FindProperty(NodeProperty::kSetVariable))
        throw std::out_of_range("The setter '" + node.name + "' names no variable");

    const std::optional<VariantValue> value = ValueToSet(node, inputs);
    if (!value)
        return {};
    AssignVariable(graph, node.get_property(NodeProperty::kSetVariable), *value);
    return {PortName::kThen0};
}

/// `FindCallableRecord` of the node's "function", looked up again only when the node's properties or the registry
/// have changed. False when the node names no function.
bool FindRecordToCall(const Node& node, KeptCall& kept, const FunctionRecord*& record, bool& hasResult)
{
    if (!kept.isRecordKnown)
    {
        const std::string* function = node.FindProperty(NodeProperty::kFunction);
        kept.isRecordKnown = true;
        kept.hasFunction = function != nullptr;
        kept.record = function ? FindCallableRecord(*function) : nullptr;
        kept.hasResult = kept.record && kept.record->HasResult();
    }
    record = kept.record;
    hasResult = kept.hasResult;
    return kept.hasFunction;
}

/// One text per parameter, written over the texts of the call before. The inputs are usually the parameters, in their
/// order.
void FormatArguments(const FunctionRecord& record, const InputValues& inputs, std::vector<std::string>& texts)
{
    texts.resize(record.paramNames.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (const VariantValue* input = inputs.FindAt(i, record.paramNames[i]))
            AssignVariantText(texts[i], *input);
        else
            texts[i] = "0";
    }
}

bool IsFedByVariableNode(const NodeGraphExecutor& graph, const Node& node, const std::string& pin)
{
    return std::ranges::any_of(graph.links.Into(node.id), [&](const Link& link) {
        const Node* source = link.toPort == pin ? graph.GetNodeById(link.fromNodeId) : nullptr;
        return source && source->type == NodeType::Variable;
    });
}

/// Leaves a result under the pin names of the nodes that run next, where they find it without a data link.
void PushResultForward(NodeGraphExecutor& graph, Node& node, NodeRuntime& kept, const InputValues& ownInputs,
                       const GraphValue& result)
{
    const KeptLeavingLinks& leaving = LinksLeaving(graph, node, kept);
    for (std::size_t i = 0; i < leaving.positions.size(); ++i)
    {
        const bool runsNext = std::string_view(graph.links[leaving.positions[i]].fromPort) == PortName::kThen0;
        const Node* target = runsNext ? TargetOf(leaving, i) : nullptr;
        if (!target)
            continue;
        // The next node is often another of the same kind, whose pins are this node's inputs in their order.
        std::size_t position = 0;
        for (const Port& port : target->inputs)
        {
            const std::string_view pin = port.name;
            if (pin == PortName::kExec)
                continue;
            if (!ownInputs.FindAt(position++, pin) && !IsFedByVariableNode(graph, *target, port.name))
                graph.variables[port.name] = result;
        }
    }
}

/// The graph variables that the node's result goes into: "result_" and its name, and with a result its
/// "output_variable" or else "result". Looked up again only when a variable has been added or removed, or the node's
/// name or properties or the registry have changed.
const KeptCall& FindResultVariables(NodeGraphExecutor& graph, Node& node, KeptCall& kept, bool hasResult)
{
    if (kept.areSlotsKnown)
        return kept;

    static const std::string kDefaultOutput = PortName::kResult;
    Reused<std::string> variable;
    kept.resultVariable = &graph.variables[variable->assign(VariablePrefix::kResult).append(node.name)];
    const std::string* output = hasResult ? node.FindProperty(NodeProperty::kOutputVariable) : nullptr;
    kept.outputVariable = hasResult ? &graph.variables[output ? *output : kDefaultOutput] : nullptr;
    // The look-ups may have added the variables, which renews their stamp: note it, or the slots would be dropped at
    // the next look.
    KeptFor(node, graph).call.areSlotsKnown = true;
    return kept;
}

/// Sets the output type of the node's result. Most calls return what they returned the time before; leaving the
/// property alone then keeps what is worked out from the properties.
void NoteResultType(NodeGraphExecutor& graph, Node& node, const KeptCall& kept, const char* typeName)
{
    static const std::string kResultTypeKey = std::string(PinProperty::kOutputType) + PortName::kResult;

    if (kept.resultTypeName == typeName)
        return;
    if (!node.PropertyIs(kResultTypeKey, typeName))
        node.set_property(kResultTypeKey, typeName);
    KeptFor(node, graph).call.resultTypeName = typeName;
}

/// `kept` is the node's, fresh from `KeptFor`.
void PublishResult(NodeGraphExecutor& graph, Node& node, NodeRuntime& kept, const VariantValue& result, bool hasResult,
                   const InputValues& inputs)
{
    // Written in place, as a call's result nearly always has the kind of the one before, and without a new revision,
    // which would move `ChangeStamp::Latest` and send the next look at every node's kept values the long way.
    GraphValue& value = kept.runValues.Unrevised(PortName::kResult);
    AssignVariantToGraphValue(value, result);
    const KeptCall& variables = FindResultVariables(graph, node, kept.call, hasResult);
    AssignGraphValue(*variables.resultVariable, value);
    if (!hasResult)
        return;

    AssignGraphValue(*variables.outputVariable, value);
    NoteResultType(graph, node, kept.call, VariantTypeName(result));
    PushResultForward(graph, node, kept, inputs, value);
}

void ReadRegisteredVariable(NodeGraphExecutor& graph, const Node& node)
{
    const RegisteredVar* var = FindLocalOrGlobalVariable(node.get_property(NodeProperty::kRegistryVariable));
    graph.variables[PortName::kValue] =
        var ? VariantToGraphValue(RegisteredVarToVariant(var->type, var->ptr)) : GraphValue();
}

/// `arguments` is storage for the argument texts, whatever it holds.
NextPorts RunFunctionCall(NodeGraphExecutor& graph, Node* node, NodeRuntime* kept, const InputValues& inputs,
                          std::vector<std::string>& arguments)
{
    const FunctionRecord* record = nullptr;
    bool hasResult = false;
    if (!FindRecordToCall(*node, kept->call, record, hasResult))
        return {};

    if (record)
    {
        const int nodeId = node->id;
        const std::uint64_t nodesBefore = graph.nodes.Stamp();
        FormatArguments(*record, inputs, arguments);
        const VariantValue result = record->invoker(arguments);

        // The function may have run a script that moved or removed this node, or changed anything else.
        if (graph.nodes.Stamp() != nodesBefore)
            node = graph.GetNodeById(nodeId);
        if (!node)
            return {PortName::kThen0};
        kept = &KeptFor(*node, graph);
        PublishResult(graph, *node, *kept, result, hasResult, inputs);
    }

    if (!TraitsOf(*kept, *node).isVariable)
        return {PortName::kThen0};
    ReadRegisteredVariable(graph, *node);
    return {};
}

VariantValue EvaluateOutput(const std::string& pin, const std::string& expression, const InputValues& inputs)
{
    std::vector<std::string> words = SplitWords(expression);
    words.resize(3);
    const Expression parsed{pin, words[0], words[1], words[2]};
    if (!parsed.op.empty())
        return EvaluateExpression(parsed, NamedValues(inputs.begin(), inputs.end()));

    const VariantValue* input = inputs.Find(parsed.left);
    return input ? *input : VariantValue::FromNumber(0.0f);
}

NextPorts RunExpressions(NodeGraphExecutor& graph, Node& node, NodeRuntime& kept, const InputValues& inputs)
{
    constexpr std::string_view kPrefix = PinProperty::kOutputExpression;
    for (const auto& [key, expression] : node.properties)
    {
        if (!key.starts_with(kPrefix) || expression.empty())
            continue;
        const std::string pin = key.substr(kPrefix.size());
        // What is kept by name stays where it is, however the variables change.
        graph.variables[pin] = kept.runValues[pin] = VariantToGraphValue(EvaluateOutput(pin, expression, inputs));
    }
    return {node.PropertyIs(NodeProperty::kKind, NodeKind::kExecution) ? PortName::kThen0 : PortName::kExec};
}

} // namespace

NextPorts RunBehaviorNode(NodeGraphExecutor& graph, Node& node, VisitedNodes& visited)
{
    Reused<RunStorage> storage;
    NodeRuntime& kept = GatherInputs(graph, node, visited, storage->inputs);
    const InputValues& inputs = storage->inputs;
    const KeptTraits& traits = TraitsOf(kept, node);
    if (traits.isFunctionCall)
        return RunFunctionCall(graph, &node, &kept, inputs, storage->arguments);
    if (traits.isVariableSetter)
        return RunSetter(graph, node, inputs, visited);
    return RunExpressions(graph, node, kept, inputs);
}
