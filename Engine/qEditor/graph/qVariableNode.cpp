/*
 * Creates a Variable node and makes its variable usable in three places: the runtime registry, the
 * graph's node list and the variables file. The initial text, or the type's default when it is
 * empty, feeds all three. A type without storage still gets a node and a file entry, but nothing
 * is registered for it.
 */
#include "graph/qGraph.h"
#include "graph/qGraphValue.h"
#include "graph/qNodeFactory.h"
#include "graph/qVariableStorage.h"
#include "graph/qVariablesFile.h"
#include "qNumberText.h"
#include "qText.h"

namespace
{

constexpr float kValuePortY = 40.0f;

void RegisterDeclaredVariable(const std::string& name, VariableValue value)
{
    // The registry keeps a pointer into the slot of `declaredValues`, so the value is stored there
    // first. Declaring a name again reuses the slot and registers its new type.
    const RegisteredVar variable = PointAt(g_graphRuntime.declaredValues[name] = std::move(value));
    g_graphRuntime.variables.RegisterVariable(name, variable.ptr, variable.type);
}

} // namespace

int NodeGraphExecutor::CreateVariableNode(const std::string& varName, const std::string& type,
                                          const std::string& initial, const ImVec2& pos)
{
    const std::string text = initial.empty() ? DefaultValueText(type) : initial;
    bool isRead = false;
    std::optional<VariableValue> value = ReadVariableLeniently(type, text, isRead);
    RefuseUnreadNumber(type, text, isRead);
    if (value)
        RegisterDeclaredVariable(varName, std::move(*value));

    const int id = AllocateNodeId();
    Node node{.id = id, .name = varName, .type = NodeType::Variable, .position = pos};
    node.outputs.push_back({.name = PortName::kValue, .isOutput = true, .x = kOutputPortX, .y = kValuePortY});
    node.set_property(NodeProperty::kKind, NodeKind::kVariable);
    node.set_property(NodeProperty::kType, type);
    node.set_property(NodeProperty::kInitial, text);
    node.set_property(NodeProperty::kValue, text);
    node.set_property(NodeProperty::kInternalId, GenerateInternalId());
    node.SetPinProperty(PinProperty::kOutputType, PortName::kValue, type);
    nodes.push_back(std::move(node));

    // Must come before the save, which skips names outside this set.
    g_graphRuntime.localVarNames.insert(varName);
    SaveVariableToFile(varName, type, text, graphFilePath);
    return id;
}
