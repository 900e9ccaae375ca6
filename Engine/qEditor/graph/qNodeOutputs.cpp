// What each kind of node gives at its outputs.

#include "graph/qPinResolution.h"
#include "qNumberText.h"
#include "qText.h"

namespace
{

using OutputValue = std::optional<GraphValue>;

/// Ints become floats and an Empty value the empty text, as on the way through a function.
OutputValue Normalised(const GraphValue* value)
{
    if (!value)
        return std::nullopt;
    if (value->kind == GraphValueKind::Int)
        return GraphValue(GraphValueToFloat(*value));
    return value->kind == GraphValueKind::Empty ? GraphValue("") : *value;
}

bool IsTruthy(const GraphValue& value)
{
    return value.kind == GraphValueKind::String ? ParseBool(value.text) : GraphValueToFloat(value) != 0.0f;
}

OutputValue ConvertToType(const GraphValue& value, std::string_view type)
{
    if (type == ValueType::kBool)
        return GraphValue(IsTruthy(value));
    if (type != ValueType::kInt && type != ValueType::kFloat)
        return GraphValue(value.ToText());

    const std::optional<float> number = TryGraphValueToFloat(value);
    if (!number)
        return std::nullopt;
    return type == ValueType::kInt ? GraphValue(TruncateToInt(*number)) : GraphValue(*number);
}

/// The node's "value" read as `type`, its "type": parsed once for each state of its properties.
[[gnu::always_inline]] inline const std::optional<GraphValue>& TextValue(KeptTraits& traits, const Node& node,
                                                                         const std::string& type)
{
    if (!traits.isTextValueKnown)
    {
        const std::string* text = node.FindProperty(NodeProperty::kValue);
        traits.textValue = text ? OutputValue(VariantToGraphValue(ParsePinText(*text, type))) : std::nullopt;
        traits.isTextValueKnown = true;
    }
    return traits.textValue;
}

/// The graph variable of the node's name, or null.
const GraphValue* NamedVariable(KeptNamedVariable& kept, const Node& node, const GraphVariables& variables)
{
    if (!kept.known)
    {
        kept.value = FindVariable(variables, node.name);
        kept.known = true;
    }
    return kept.value;
}

OutputValue ConstantOutput(const Node& node)
{
    const std::string* text = node.FindProperty(NodeProperty::kValue);
    if (!text)
        return std::nullopt;
    const GraphValue value(*text);
    return node.type == NodeType::FloatConstant ? ConvertToType(value, ValueType::kFloat) : value;
}

bool IsConstant(const Node& node)
{
    return node.type == NodeType::FloatConstant || node.type == NodeType::TextConstant;
}

bool IsInputEvent(const Node& node)
{
    return node.type == NodeType::KeyPress || node.type == NodeType::MouseClick;
}

const GraphValue* FindState(const Node& node, const char* prefix, const GraphVariables& variables)
{
    return FindVariable(variables, node.StateVariable(prefix));
}

/// The state that the node has published for one of its data outputs, or null.
const GraphValue* PublishedOutput(const Node& node, const NodeRuntime& kept, std::string_view port,
                                  const GraphVariables& variables)
{
    if (node.type == NodeType::Behavior)
        return kept.runValues.Find(port);
    if (IsInputEvent(node) && port == PortName::kTriggered)
        return FindState(node, VariablePrefix::kTriggered, variables);
    if (node.type == NodeType::DelayInterp && port == PortName::kProgress)
        return FindState(node, VariablePrefix::kProgress, variables);
    if (node.type == NodeType::MoveTo && port == PortName::kResult)
        return FindState(node, VariablePrefix::kResult, variables);
    return nullptr;
}

/// The outputs that a resolution may read only once.
OutputValue GuardedOutput(const Node& node, const std::string& port, const GraphVariables& variables)
{
    if (IsConstant(node))
        return ConstantOutput(node);
    if (node.type == NodeType::Behavior)
        return std::nullopt;
    if (IsInputEvent(node))
    {
        if (const GraphValue* own = FindState(node, VariablePrefix::kTriggered, variables))
            return Normalised(own);
        if (const GraphValue* shared = FindVariable(variables, PortName::kTriggered))
            return Normalised(shared);
    }
    return Normalised(FindVariable(variables, port));
}

/// What a source gives at one of its outputs, and what reading it takes: the one rule behind both `HeldOutput` and
/// `EvaluateNodeOutput`.
struct OutputRule
{
    enum class Read
    {
        Nothing,    ///< No value.
        AsIs,       ///< `value`, as it is.
        Normalised, ///< `value`, an Int made a Float and an Empty value the empty text.
        ToType,     ///< `value` converted to the Variable node's `type`.
        Registered, ///< The value of `registered`.
        Guarded,    ///< What only the first read of the node in a resolution gets; see `GuardedOutput`.
    };

    Read read = Read::Nothing;
    const GraphValue* value = nullptr;
    const std::string* type = nullptr;
    const RegisteredVar* registered = nullptr;
};

/// A value that normalising would leave as it is, the everyday case, is read where it is held.
OutputRule NormalisedRule(const GraphValue* value)
{
    if (!value)
        return {};
    const bool changes = value->kind == GraphValueKind::Int || value->kind == GraphValueKind::Empty;
    return {.read = changes ? OutputRule::Read::Normalised : OutputRule::Read::AsIs, .value = value};
}

[[gnu::always_inline]] inline OutputRule VariableRule(const Node& node, NodeRuntime& kept, const KeptTraits& traits,
                                                      const GraphVariables& variables)
{
    if (traits.readsRegisteredVariable)
        if (const RegisteredVar* registered =
                FindLocalOrGlobalVariable(node.get_property(NodeProperty::kRegistryVariable)))
            return {.read = OutputRule::Read::Registered, .registered = registered};

    const std::string* type = traits.typeProperty;
    if (!type)
        return {};
    if (const GraphValue* value = NamedVariable(kept.variable, node, variables))
    {
        // A float read as a float stays itself.
        const bool isSame = traits.isFloatTyped && value->kind == GraphValueKind::Float;
        return {.read = isSame ? OutputRule::Read::AsIs : OutputRule::Read::ToType, .value = value, .type = type};
    }
    const std::optional<GraphValue>& text = TextValue(kept.traits, node, *type);
    return text ? OutputRule{.read = OutputRule::Read::AsIs, .value = &*text} : OutputRule{};
}

/// Inlined into both of its callers, as a look through a kept source costs less than the call around it.
[[gnu::always_inline]] inline OutputRule RuleAt(const NodeEvalContext& context, const Node* source,
                                                std::string_view port)
{
    if (!source || IsConstant(*source))
        return {.read = OutputRule::Read::Guarded};
    NodeRuntime& kept = KeptFor(*source, *context.nodes, *context.links, *context.variables);
    const KeptTraits& traits = TraitsOf(kept, *source);
    if (traits.isVariable)
        return VariableRule(*source, kept, traits, *context.variables);
    if (port != PortName::kThen0 && traits.isFunctionCall)
        return NormalisedRule(LastResult(kept));
    if (const GraphValue* published = PublishedOutput(*source, kept, port, *context.variables))
        return NormalisedRule(published);
    return {.read = OutputRule::Read::Guarded};
}

} // namespace

const GraphValue* NodeEvalContext::HeldOutput(const Node* source, const std::string& port) const
{
    const OutputRule rule = RuleAt(*this, source, port);
    return rule.read == OutputRule::Read::AsIs ? rule.value : nullptr;
}

std::optional<GraphValue> NodeEvalContext::EvaluateNodeOutput(int nodeId, const std::string& port,
                                                              VisitedNodes& visited) const
{
    return EvaluateNodeOutput(nodes->Find(nodeId), nodeId, port, visited);
}

std::optional<GraphValue> NodeEvalContext::EvaluateNodeOutput(const Node* source, int nodeId, const std::string& port,
                                                              VisitedNodes& visited) const
{
    const OutputRule rule = RuleAt(*this, source, port);
    switch (rule.read)
    {
    case OutputRule::Read::Nothing:
        return std::nullopt;
    case OutputRule::Read::AsIs:
        return *rule.value;
    case OutputRule::Read::Normalised:
        return Normalised(rule.value);
    case OutputRule::Read::ToType:
        return ConvertToType(*rule.value, *rule.type);
    case OutputRule::Read::Registered:
        return RegisteredVarToGraphValue(*rule.registered);
    case OutputRule::Read::Guarded:
        break;
    }
    if (!visited.insert(nodeId).second || !source)
        return std::nullopt;
    return GuardedOutput(*source, port, *variables);
}
