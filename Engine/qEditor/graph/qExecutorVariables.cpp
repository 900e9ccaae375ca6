/*
 * Writes and reads graph variables as text, keeping the Variable nodes that show them in step.
 * SetVariable updates every node of the name and throws on an unreadable number, while
 * SetVariableValue updates the first one and leaves the variables alone when the text does not fit
 * the type. The node's "type" property decides how the text is read.
 */
#include "graph/qGraph.h"
#include "qVariableText.h"

namespace
{

/// The lenient reading of `text`, kept an Int where the type is one.
GraphValue ReadScriptValue(const std::string& text, std::string_view type)
{
    if (type != ValueType::kInt)
        return VariantToGraphValue(ParseVariantByType(text, type));
    // Read as itself, since a Number would round an int beyond 2 to the 24th.
    int number = 0;
    RefuseUnreadNumber(type, text, TraitsOf(VarType::Int).readLenient({&number, VarType::Int}, text));
    return GraphValue(number);
}

/// The type that a variable node's "type" stands for.
std::string_view StoredType(std::string_view type)
{
    using namespace ValueType;
    if (type == kBoolean)
        return kBool;
    // Any other type, an empty one included, is treated as a string.
    return type == kBool || type == kInt || type == kFloat || type == kVec3 || type == kVec2 ? type : kString;
}

} // namespace

void NodeGraphExecutor::SetVariable(const std::string& varName, const std::string& value)
{
    const auto declares = [&](const Node& node) { return node.type == NodeType::Variable && node.name == varName; };

    const auto first = std::ranges::find_if(nodes, declares);
    const std::string_view type =
        first == nodes.end() ? ValueType::kString : first->PropertyOr(NodeProperty::kType, ValueType::kString);
    const std::string text = value.empty() ? DefaultValueText(type) : value;

    // The text is read before the map is touched, so a throw here leaves both the variable and the
    // nodes as they were.
    variables.insert_or_assign(varName, ReadScriptValue(text, type));
    for (Node& node : nodes)
        if (declares(node))
            node.set_property(NodeProperty::kValue, text);
}

void NodeGraphExecutor::SetVariableValue(const std::string& varName, const std::string& value)
{
    const auto node = std::ranges::find_if(nodes, [&](const Node& n) { return n.name == varName && n.IsVariable(); });
    if (node == nodes.end())
        return;
    // The node takes the text even when it does not parse: "abc" on a float node shows "abc" while
    // the variable keeps its last number.
    node->set_property(NodeProperty::kValue, value);

    const std::string_view type = StoredType(node->PropertyOr(NodeProperty::kType, ""));
    const std::optional<VariantValue> parsed = TryParseVariantByType(value, type);
    if (!parsed)
        return;
    variables[varName] = VariantToGraphValue(*parsed);

    const RegisteredVar* local = g_graphRuntime.variables.GetLocalVariable(varName);
    // A local variable of another type is left alone: an int node does not write to a float local
    // of the same name.
    if (local && type == ValueTypeOf(local->type))
        g_graphRuntime.variables.SetLocalFromString(varName, value);
}

std::string NodeGraphExecutor::GetVariable(const std::string& varName) const
{
    const GraphValue* value = FindVariable(variables, varName);
    return value ? VariantAsText(GraphValueToVariant(*value)) : "";
}
