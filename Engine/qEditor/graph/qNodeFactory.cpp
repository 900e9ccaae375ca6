/*
 * Builds complete nodes for registered functions and variables. Each factory appends a behaviour
 * node with a new id, writes the properties that say what it does, and then adds its ports through
 * `AddPort`, which also records their types. Factories that are given a name look it up first and,
 * when it is unknown, return `kNoNode` with the graph unchanged. The text helpers turn names from
 * the registry into port labels and pin types.
 */
#include "graph/qNodeFactory.h"

#include "graph/qGraph.h"
#include "qText.h"
#include "registry/qFunctionRegistry.h"

#include <charconv>
#include <iostream>
#include <random>
#include <typeinfo>

namespace
{

constexpr float kFlowPortY = 10.0f;
constexpr float kFirstDataPortY = 40.0f;
constexpr float kDataPortSpacing = 25.0f;
constexpr float kRegistryVariablePortY = 20.0f;

char ToUpper(char c)
{
    // Changes ASCII letters only, whatever the locale, so the bytes of multi-byte characters pass
    // through intact.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

Node& AddBehaviorNode(NodeGraphExecutor& graph, const std::string& name, const ImVec2& position)
{
    // The reference lasts only until another node is added, so callers finish this node first and
    // hand out its id.
    return graph.nodes.push_back(
        {.id = graph.TakeNextNodeId(), .name = name, .type = NodeType::Behavior, .position = position});
}

void AddParameterPorts(Node& node, const FunctionRecord& record)
{
    for (std::size_t i = 0; i < record.paramNames.size(); ++i)
    {
        const std::string& name = record.paramNames[i];
        // The third parameter, with i = 2, lands at 40 + 25 * 2 = 90.
        const float y = kFirstDataPortY + kDataPortSpacing * static_cast<float>(i);
        // The record needs a type for each parameter name: `at` throws when the types run out.
        AddPort(node, {name, false, 0.0f, y, PrettifyName(name)},
                NormalizePinTypeName(record.paramTypes.at(i)).c_str());
    }
}

void AddResultPort(Node& node, const FunctionRecord& record)
{
    // The port and the output variable must bear the same name. It holds no node id, so nodes that
    // call the same function share it.
    const std::string name = VariablePrefix::kOutput + record.name;
    const std::string type = NormalizePinTypeName(record.returnType);
    AddPort(node, {name, true, kOutputPortX, kFirstDataPortY, type}, type.c_str());
    node.set_property(NodeProperty::kOutputVariable, name);
}

Node& AddRegistryVariableNode(NodeGraphExecutor& graph, const std::string& varName, const RegisteredVar& var,
                              bool isLocal, const ImVec2& position)
{
    Node& node = AddBehaviorNode(graph, varName, position);
    node.set_property(NodeProperty::kKind, NodeKind::kVariable);
    node.set_property(NodeProperty::kType, ValueTypeOf(var.type));
    node.set_property(NodeProperty::kInternalId, GenerateInternalId());
    node.set_property(NodeProperty::kRegistryVariable, node.name);
    node.set_property(NodeProperty::kScope, isLocal ? "local" : "global");
    node.set_property(NodeProperty::kNodeClass, "custom_variable");
    AddPort(node, {PortName::kValue, true, kOutputPortX, kRegistryVariablePortY}, ValueTypeOf(var.type));
    return node;
}

} // namespace

int NodeGraphExecutor::CreateNodeFromAutoFunction(const FunctionRecord& record, const ImVec2& pos)
{
    Node& node = AddBehaviorNode(*this, record.name, pos);
    node.set_property(NodeProperty::kKind, NodeKind::kExecution);
    node.set_property(NodeProperty::kBehavior, NodeBehavior::kCallFunction);
    node.set_property(NodeProperty::kFunction, record.name);

    AddPort(node, {PortName::kExec, false, 0.0f, kFlowPortY, "Exec"}, ValueType::kExec);
    AddParameterPorts(node, record);
    // The outputs are the result and then "Then", or "Then" alone, so find a port by its name and
    // not by its position.
    if (record.HasResult())
        AddResultPort(node, record);
    AddPort(node, {PortName::kThen0, true, kOutputPortX, kFlowPortY, "Then"}, ValueType::kExec);
    return node.id;
}

int NodeGraphExecutor::CreateNodeFromAutoFunction(const std::string& functionName, const ImVec2& pos)
{
    // An unknown function gives `kNoNode` without a message, unlike an unknown variable below.
    const FunctionRecord* record = FindFunctionRecord(functionName);
    return record ? CreateNodeFromAutoFunction(*record, pos) : kNoNode;
}

int NodeGraphExecutor::CreateVariableSetNode(const std::string& varName, const ImVec2& pos)
{
    const RegisteredVar* var = FindLocalOrGlobalVariable(varName);
    if (!var)
    {
        std::cerr << "Error: Variable not found in local or global registry: " << EscapeControlCharacters(varName)
                  << '\n';
        return kNoNode;
    }

    Node& node = AddBehaviorNode(*this, varName, pos);
    node.set_property(NodeProperty::kBehavior, NodeBehavior::kSetVariable);
    node.set_property(NodeProperty::kSetVariable, node.name);
    node.set_property(NodeProperty::kDefaultValue, DefaultValueText(ValueTypeOf(var->type)));
    node.set_property(NodeProperty::kValue, "");
    // Records which property goes with the value pin: the one just set to empty text.
    node.SetPinProperty(PinProperty::kInputSource, PortName::kValue, NodeProperty::kValue);

    // The execution ports of this node declare no type, so `InputType` and `OutputType` give
    // `kAuto` for them, where function nodes declare `kExec`.
    AddPort(node, {PortName::kExec, false, 0.0f, kFlowPortY});
    AddPort(node, {PortName::kValue, false, 0.0f, kFirstDataPortY}, ValueTypeOf(var->type));
    AddPort(node, {PortName::kThen0, true, kOutputPortX, kFlowPortY});
    AddPort(node, {PortName::kResult, true, kOutputPortX, kFirstDataPortY}, ValueTypeOf(var->type));
    return node.id;
}

void NodeGraphExecutor::CreateRegistryVariableNode(const std::string& varName, const RegisteredVar& var, bool isLocal)
{
    AddRegistryVariableNode(*this, varName, var, isLocal, g_addNodePosition);
}

int NodeGraphExecutor::CreateVariableGetNode(const std::string& varName, const ImVec2& pos)
{
    const RegisteredVar* var = FindLocalOrGlobalVariable(varName);
    if (!var)
    {
        std::cerr << "Error: Variable not found in local or global registry: " << EscapeControlCharacters(varName)
                  << '\n';
        return kNoNode;
    }
    // The record found above does not tell its scope here, so the local variables are asked
    // separately.
    const bool isLocal = g_graphRuntime.variables.GetLocalVariable(varName) != nullptr;
    return AddRegistryVariableNode(*this, varName, *var, isLocal, pos).id;
}

void AddPort(Node& node, Port port, const char* type)
{
    // Has to come before the port is moved into the list, since it still reads the port's name.
    if (type)
        node.SetPinProperty(port.isOutput ? PinProperty::kOutputType : PinProperty::kInputType, port.name, type);
    (port.isOutput ? node.outputs : node.inputs).push_back(std::move(port));
}

std::string GenerateInternalId()
{
    // Needs no reset: an id only has to differ from the others, whatever was drawn before.
    static std::mt19937 engine{std::random_device{}()};
    // Two draws in separate statements, as their order within one expression would not be fixed.
    // Holding the first in 64 bits keeps the shift by 32 valid: draws of 1 and 2 give "100000002".
    const std::uint64_t high = engine();
    const std::uint64_t id = high << 32 | engine();

    char digits[16];
    // 16 digits are enough for 64 bits. `to_chars` writes neither leading zeros nor a terminator,
    // so the end pointer sets the length, and small ids come out shorter.
    return {digits, std::to_chars(std::begin(digits), std::end(digits), id, 16).ptr};
}

std::string PrettifyName(const std::string& name)
{
    std::string label;
    bool startsWord = true;
    for (const char c : name)
    {
        // An underscore becomes a space only once the label has text. "_id" stays "_id", because
        // the leading underscore uses up the capital, and "a__b" gives "A  B" with two spaces.
        const bool separates = c == '_' && !label.empty();
        label += separates ? ' ' : startsWord ? ToUpper(c) : c;
        startsWord = separates;
    }
    return label;
}

std::string NormalizePinTypeName(const std::string& typeName)
{
    // What `typeid` calls a type depends on the compiler, so the keys are taken from it at run
    // time. These exact matches come first, before the search for words in the name.
    static const std::unordered_map<std::string, const char*> kKnownTypes = {
        {typeid(int).name(), ValueType::kInt},
        {typeid(float).name(), ValueType::kFloat},
        {typeid(bool).name(), ValueType::kBool},
        {typeid(char).name(), ValueType::kChar},
        {typeid(std::string).name(), ValueType::kString},
        {typeid(Vec3).name(), ValueType::kVec3},
        {typeid(Vec2).name(), ValueType::kVec2},
    };
    if (const auto known = kKnownTypes.find(typeName); known != kKnownTypes.end())
        return known->second;

    const std::string lower = ToLower(typeName);
    const auto mentions = [&lower](const char* word) { return lower.find(word) != std::string::npos; };
    // Strings must match in full, so "const std::string&" ends up as `kVariant`. Vectors need only
    // be mentioned: "ImVec2" gives `kVec2`, and a name with both sizes gives `kVec3`.
    if (lower == "string" || lower == "std::string")
        return ValueType::kString;
    if (mentions("vec3") || mentions("float3"))
        return ValueType::kVec3;
    if (mentions("vec2") || mentions("float2"))
        return ValueType::kVec2;
    return ValueType::kVariant;
}
