/*
 * Writes a Lua function that rebuilds a graph through calls on `ctx`. ScriptWriter does its work
 * in the constructor: it writes the nodes, noting under each id the Lua variable that will hold
 * it, and then the links, which look those variables up, so the nodes must come first. The
 * variables are locals at first; when there are too many for one function, the export starts over
 * and keeps them in a table.
 */
#include "graph/files/qScriptExport.h"

#include "graph/files/qLuaText.h"
#include "graph/qGraph.h"
#include "qNumberText.h"
#include "qText.h"

#include <algorithm>

namespace
{

/// Lua's limit for one function, parameters included.
constexpr int kMaxLocals = 200;

/// How a script creates a node that watches a key or a mouse button.
struct WatcherForm
{
    const char* method;
    // Used only in the wording of the warning that WriteWatcher leaves in the script.
    const char* device;
    const char* inputProperty;
    const char* defaultInput;
    std::array<std::string_view, 3> events; ///< The first is the default.
};

constexpr WatcherForm kKeyWatcher{"CreateKeyPressNode",
                                  "key",
                                  NodeProperty::kKey,
                                  "A",
                                  {NodeEvent::kKeyDown, NodeEvent::kKeyHeld, NodeEvent::kKeyUp}};
constexpr WatcherForm kMouseWatcher{"CreateMouseClickNode",
                                    "mouse",
                                    NodeProperty::kButton,
                                    kMouseButtonNames[0],
                                    {NodeEvent::kMouseDown, NodeEvent::kMouseHeld, NodeEvent::kMouseUp}};

/// The second argument of `ctx:SetVariable`.
std::string VariableArgument(std::string_view type, std::string_view value)
{
    // Vectors travel as strings, like plain text. A bool is true only for the exact text "true".
    // For other types 12 stays a bare number, while abc becomes a string literal.
    if (type == ValueType::kString || type == ValueType::kVec3 || type == ValueType::kVec2)
        return QuoteLuaString(value);
    return type == ValueType::kBool ? BoolText(value == "true") : NumeralOrString(value);
}

/// The node's value, when its type reads it. The properties panel takes any text, and one that an int or float cannot
/// read would stop the whole script; its variable then still holds the last value that could be read.
std::string ReadableValue(const Node& node, std::string_view type)
{
    const std::string value(node.PropertyOr(NodeProperty::kValue, ""));
    const bool isReadable = type == ValueType::kInt     ? TryParseInt(value).has_value()
                            : type == ValueType::kFloat ? TryParseFloat(value).has_value()
                                                        : true;
    // An empty value is passed on as it is, because WriteVariable takes it to mean that there is
    // nothing to set.
    if (isReadable || value.empty())
        return value;
    const RegisteredVar* variable = g_graphRuntime.variables.GetLocalVariable(node.name);
    // The types must match, since a variable of the same name but another type could give a text
    // that this type cannot read either.
    if (variable && ValueTypeOf(variable->type) == type)
        return RegisteredVarToString(*variable);
    return DefaultValueText(type);
}

/// Where a script keeps the ids of the nodes it has made.
enum class IdStorage
{
    Locals, ///< n1, n2, ...
    Table,  ///< n[1], n[2], ...
};

// One attempt at the script with one way of storing ids. Once constructed, the text is complete
// and does not change.
class ScriptWriter
{
public:
    ScriptWriter(const NodeGraphExecutor& graph, IdStorage storage) : m_graph(graph), m_storage(storage)
    {
        AppendLine(m_text, "function BuildGraph(ctx)");
        // These two locals are enough for any number of nodes, since `node` is reused for each
        // fetch.
        if (m_storage == IdStorage::Table)
            Statement("local n, node = {}, nil");
        for (const Node& node : graph.nodes)
            WriteNode(node);
        for (const Link& link : graph.links)
            WriteLink(link);
        AppendLine(m_text, "end");
    }

    const std::string& Text() const { return m_text; }
    // Tells something only for IdStorage::Locals, as the table form counts no declarations. With
    // `ctx` as the first, 199 declarations give 200 and still fit; one more does not.
    bool HasTooManyLocals() const { return m_localCount > kMaxLocals; }

private:
    void WriteNode(const Node& node)
    {
        const std::string number = std::to_string(++m_nodeCount);
        // Recorded before the switch, because Create and CopyProperties read the name from here.
        // The third node becomes n3 or n[3], whatever its id in the graph.
        m_idToVar[node.id] = m_storage == IdStorage::Locals ? 'n' + number : "n[" + number + ']';

        switch (node.type)
        {
        case NodeType::Entry:
            return Create(node, "CreateEntryNode");
        case NodeType::Tick:
            return Create(node, "CreateTickNode");
        case NodeType::Condition:
            return Create(node, "CreateConditionalPassNode");
        case NodeType::KeyPress:
            return WriteWatcher(node, kKeyWatcher);
        case NodeType::MouseClick:
            return WriteWatcher(node, kMouseWatcher);
        case NodeType::Variable:
            return WriteVariable(node);
        case NodeType::Behavior:
            return WriteBehavior(node);
        case NodeType::AutoFunction:
            return WriteFunctionCall(node, node.FindProperty(NodeProperty::kFunction));
        case NodeType::Timer:
            return WriteWithProperties(node, "CreateTimerNode", {NodeProperty::kDuration});
        case NodeType::DelayInterp:
            return WriteWithProperties(node, "CreateDelayInterpNode", {NodeProperty::kDuration});
        case NodeType::MoveTo:
            return WriteWithProperties(node, "CreateMoveToNode", {NodeProperty::kDuration, NodeProperty::kValue});
        default:
            return Statement("-- Unknown node: ", QuoteLuaString(node.name),
                             " (type = ", std::to_string(static_cast<int>(node.type)), ")");
        }
    }

    void WriteWatcher(const Node& node, const WatcherForm& form)
    {
        const std::string_view fallback = form.events.front();
        std::string_view event = node.PropertyOr(NodeProperty::kKind, fallback);
        // A kind that the form does not list is noted in a script comment and replaced, so the
        // factory gets one of the form's three events.
        if (std::ranges::count(form.events, event) == 0)
        {
            Statement("-- Warning: invalid ", form.device, " kind: ", QuoteLuaString(event), ", fallback to '",
                      fallback, "'");
            event = fallback;
        }
        Create(node, form.method, {node.PropertyOr(form.inputProperty, form.defaultInput), event});
    }

    // The order of the tests matters. A registry variable also counts as a variable, so it must be
    // tried before the plain one. What is left is a function call, where the function property
    // goes before the node's name; a node with neither passes null.
    void WriteBehavior(const Node& node)
    {
        const std::string* function = node.FindProperty(NodeProperty::kFunction);
        if (node.IsVariableSetter() && node.FindProperty(NodeProperty::kSetVariable))
            WriteSetter(node);
        else if (const std::string* registered = node.FindProperty(NodeProperty::kRegistryVariable);
                 registered && node.IsVariable())
            Create(node, "CreateVariableGetNode", {*registered});
        else if (node.IsVariable())
            WriteVariable(node);
        else
            WriteFunctionCall(node, function || node.name.empty() ? function : &node.name);
    }

    void WriteFunctionCall(const Node& node, const std::string* function)
    {
        // With a null name there is nothing to call, and no statement is written.
        if (function)
            Create(node, "CreateNodeFromAutoFunction", {*function});
    }

    void WriteVariable(const Node& node)
    {
        const std::string_view type = node.PropertyOr(NodeProperty::kType, ValueType::kString);
        const std::string value = ReadableValue(node, type);
        // True when the value comes from elsewhere in the graph: from a setter node for the same
        // name, or from a link into one of these pins. The text kept in the node is then left out
        // of the script.
        const bool isWritten = IsVariableSetInGraph(m_graph, node.name) || IsLinked(node, PortName::kValue) ||
                               IsLinked(node, PortName::kCondition) || IsLinked(node, "input");

        Create(node, "CreateVariableNode", {node.name, type, isWritten ? "" : value});
        // Only a node that nothing writes and that has no links out sets its variable directly. An
        // unlinked int named speed with the value 5 also gives `ctx:SetVariable("speed", 5)`; with
        // a link going out, only the node is created.
        if (!isWritten && m_graph.links.From(node.id).empty() && !value.empty())
            SetVariable(node.name, VariableArgument(type, value));
    }

    void WriteSetter(const Node& node)
    {
        Create(node, "CreateVariableSetNode", {node.get_property(NodeProperty::kSetVariable)});

        // The factory takes no more than the variable's name, so the type and source of the value
        // pin are copied separately.
        std::vector<std::string> keys = {std::string(PinProperty::kInputType) + PortName::kValue,
                                         std::string(PinProperty::kInputSource) + PortName::kValue};
        const bool hasConstant = !node.PropertyOr(NodeProperty::kValue, "").empty();
        // The constant is copied only for a setter that is linked to run and has no link to supply
        // its value.
        if (hasConstant && !IsLinked(node, PortName::kValue) && IsLinked(node, PortName::kExec))
            keys.emplace_back(NodeProperty::kValue);
        // With locals each setter gets a handle of its own, such as noden4 for n4. With a table
        // the name would come out as noden[4], which is no variable, so the shared `node` is used.
        CopyProperties(node, m_storage == IdStorage::Locals ? "node" + m_idToVar[node.id] : "node", keys);
    }

    void WriteWithProperties(const Node& node, const char* method, std::initializer_list<const char*> keys)
    {
        Create(node, method);
        for (const char* key : keys)
        {
            // Each key has a fetch of its own, so a missing one costs no lines. A MoveTo node with
            // both keys declares `node` twice and so takes three locals in all.
            if (node.FindProperty(key))
                CopyProperties(node, "node", {key});
        }
    }

    void WriteLink(const Link& link)
    {
        const auto from = m_idToVar.find(link.fromNodeId);
        const auto to = m_idToVar.find(link.toNodeId);
        // A link with a lost end becomes a comment in the script, and the other links are still
        // written.
        if (from == m_idToVar.end())
            Statement("-- Warning: Missing fromNodeId in idToVar: ", std::to_string(link.fromNodeId));
        else if (to == m_idToVar.end())
            Statement("-- Warning: Missing toNodeId in idToVar: ", std::to_string(link.toNodeId));
        else
            Statement("ctx:CreateLink(", from->second, ", ", QuoteLuaString(link.fromPort), ", ", to->second, ", ",
                      QuoteLuaString(link.toPort), ")");
    }

    /// Calls a factory method with `texts` and the node's position.
    void Create(const Node& node, const char* method, std::initializer_list<std::string_view> texts = {})
    {
        std::string arguments;
        // Every text brings its own comma, as the position always follows:
        // `ctx:CreateKeyPressNode("A", "...", ImVec2(50, 50))`. With no texts the position stands
        // alone.
        for (const std::string_view text : texts)
            arguments += QuoteLuaString(text) + ", ";
        Statement(Declare(m_idToVar[node.id]), " = ctx:", method, "(", arguments, "ImVec2(",
                  LuaNumeral(node.position.x), ", ", LuaNumeral(node.position.y), "))");
    }

    /// Fetches the new node into the variable `handle` and sets those of `keys` that `node` has.
    void CopyProperties(const Node& node, const std::string& handle, const std::vector<std::string>& keys)
    {
        Statement(Declare(handle), " = ctx:GetNodeById(", m_idToVar[node.id], ")");
        // If the lookup gives nil, the guard skips the settings; calling a method on nil would
        // stop the script.
        Statement("if ", handle, " then");
        for (const std::string& key : keys)
        {
            if (const std::string* value = node.FindProperty(key))
                Statement("    ", handle, ":set_property(", QuoteLuaString(key), ", ", QuoteLuaString(*value), ")");
        }
        Statement("end");
    }

    void SetVariable(std::string_view name, const std::string& argument)
    {
        Statement("ctx:SetVariable(", QuoteLuaString(name), ", ", argument, ")");
    }

    /// The left side of an assignment to `variable`.
    std::string Declare(const std::string& variable)
    {
        if (m_storage == IdStorage::Table)
            return variable;
        // Every declaration counts, even one that repeats a name, because Lua gives each `local` a
        // slot of its own.
        ++m_localCount;
        return "local " + variable;
    }

    template <typename... Parts>
    void Statement(const Parts&... parts)
    {
        AppendLine(m_text, "    ", parts...);
    }

    bool IsLinked(const Node& node, std::string_view pin) const { return m_graph.links.FirstInto(node.id, pin); }

    const NodeGraphExecutor& m_graph;
    IdStorage m_storage;
    std::string m_text;
    std::unordered_map<int, std::string> m_idToVar;
    int m_nodeCount = 0;
    int m_localCount = 1; // ctx
};

} // namespace

bool ExportBuildGraphScript(const NodeGraphExecutor& graph, const std::string& path, std::string* reason)
{
    // Locals are tried first, and the table only when they do not fit: 200 nodes with one
    // declaration each make 201 with `ctx`. The second writer is a temporary that lives until the
    // end of the statement, so its text is still there while the file is written.
    const ScriptWriter script(graph, IdStorage::Locals);
    return WriteLuaFile(path, script.HasTooManyLocals() ? ScriptWriter(graph, IdStorage::Table).Text() : script.Text(),
                        reason);
}

bool IsVariableSetInGraph(const NodeGraphExecutor& graph, const std::string& name)
{
    // Looks through the nodes on each call and stops at the first match.
    return std::ranges::any_of(graph.nodes, [&](const Node& node) {
        return node.IsVariableSetter() && node.PropertyIs(NodeProperty::kSetVariable, name);
    });
}
