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
OutputValue TextValue(const Node& node, const std::string& type)
{
    NodeTraits& traits = node.traits;
    if (node.Traits().isTextValueKnown)
        return traits.textValue;

    const std::string* text = node.FindProperty(NodeProperty::kValue);
    traits.textValue = text ? OutputValue(VariantToGraphValue(ParsePinText(*text, type))) : std::nullopt;
    traits.isTextValueKnown = true;
    return traits.textValue;
}

OutputValue VariableOutput(const Node& node, const GraphVariables& variables)
{
    if (const std::string* registeredName = node.FindProperty(NodeProperty::kRegistryVariable))
        if (const RegisteredVar* registered = FindLocalOrGlobalVariable(*registeredName))
            return RegisteredVarToGraphValue(*registered);

    const std::string* type = node.FindProperty(NodeProperty::kType);
    if (!type)
        return std::nullopt;
    if (const GraphValue* value = node.variable.Find(variables, node.name))
        return ConvertToType(*value, *type);
    return TextValue(node, *type);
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
const GraphValue* PublishedOutput(const Node& node, std::string_view port, const GraphVariables& variables)
{
    if (node.type == NodeType::Behavior)
        return node.runValues.Find(port);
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

} // namespace

const GraphValue* HeldOutput(const Node* source, const std::string& port, const GraphVariables& variables)
{
    if (!source || IsConstant(*source))
        return nullptr;
    if (source->IsVariable())
    {
        const NodeTraits& traits = source->Traits();
        if (traits.readsRegisteredVariable || !traits.isFloatTyped)
            return nullptr;
        // A float read as a float stays itself, and the node's text is given as it was parsed.
        if (const GraphValue* value = source->variable.Find(variables, source->name))
            return value->kind == GraphValueKind::Float ? value : nullptr;
        return traits.isTextValueKnown && traits.textValue ? &*traits.textValue : nullptr;
    }
    if (std::string_view(port) == PortName::kThen0 || !source->IsFunctionCall())
        return nullptr;
    const GraphValue* result = source->LastResult();
    const bool isNormal = result && result->kind != GraphValueKind::Int && result->kind != GraphValueKind::Empty;
    return isNormal ? result : nullptr;
}

std::optional<GraphValue> NodeEvalContext::EvaluateNodeOutput(int nodeId, const std::string& port,
                                                              VisitedNodes& visited) const
{
    return EvaluateNodeOutput(nodes->Find(nodeId), nodeId, port, visited);
}

std::optional<GraphValue> NodeEvalContext::EvaluateNodeOutput(const Node* source, int nodeId, const std::string& port,
                                                              VisitedNodes& visited) const
{
    if (source && !IsConstant(*source))
    {
        if (source->IsVariable())
            return VariableOutput(*source, *variables);
        if (std::string_view(port) != PortName::kThen0 && source->IsFunctionCall()) // As `HeldOutput` reads it.
            return Normalised(source->LastResult());
        if (const GraphValue* published = PublishedOutput(*source, port, *variables))
            return Normalised(published);
    }

    if (!visited.insert(nodeId).second || !source)
        return std::nullopt;
    return GuardedOutput(*source, port, *variables);
}
