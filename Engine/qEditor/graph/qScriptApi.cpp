/*
 * Builds the Lua vocabulary of graph scripts: point and node types, methods on the graph, and
 * functions that start or trigger scripts. Two entry points share one base of graph methods and
 * chain their own additions onto it. Create methods give the script a plain id, which it passes on
 * to link nodes or look them up. A looked-up node comes back as a handle that holds no pointer and
 * finds its node again at each access, so scripts may keep it while the graph grows.
 */
#include "graph/qScriptApi.h"

#include "graph/files/qLuaText.h"
#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"
#include "qLua.h"
#include "qModelObject.h"
#include "qSelectionManager.h"

namespace
{

using Graph = NodeGraphExecutor;

/// A node as a script holds it. Nodes move when their graph grows, so it is looked up again on each use.
class ScriptNode
{
public:
    // `node` must be an element of `graph->nodes` itself, not a copy, because its position is
    // worked out from its address.
    ScriptNode(const std::shared_ptr<Graph>& graph, const Node& node)
        : m_graph(graph), m_position(static_cast<std::size_t>(&node - &graph->nodes[0])), m_id(node.id)
    {
    }

    // A handle made for position 2 and id 7 takes `nodes[2]` while that still has id 7; otherwise
    // it searches the list for id 7. The reference is for immediate use, since adding a node can
    // move it.
    Node& Get() const
    {
        // The position tells apart nodes that have come to share an id.
        NodeList& nodes = Nodes();
        // The bounds check comes first because the list may have become shorter since the handle
        // was made.
        const bool isInPlace = m_position < nodes.size() && nodes[m_position].id == m_id;
        Node* node = isInPlace ? &nodes[m_position] : nodes.Find(m_id);
        if (!node)
            throw lua::Error("node " + std::to_string(m_id) + " no longer exists");
        return *node;
    }

    // The node is looked up by the old id, so `m_id` changes only after the list has been updated.
    // Other handles to the same node keep the old id.
    void SetId(int id)
    {
        Nodes().ChangeId(Get(), id);
        m_id = id;
    }

private:
    NodeList& Nodes() const
    {
        const std::shared_ptr<Graph> graph = m_graph.lock();
        if (!graph)
            throw lua::Error("the graph of node " + std::to_string(m_id) + " no longer exists");
        return graph->nodes;
    }

    // Weak, so a node left in a Lua global does not keep its graph alive; using it after the graph
    // has gone raises a script error.
    std::weak_ptr<Graph> m_graph;
    std::size_t m_position;
    int m_id;
};

/// The `ImVec2` of scripts: a point of its own, or the position of a node, so that `node.position.x = 5` moves it.
struct ScriptPoint
{
    // Used only while `node` is empty.
    ImVec2 point;
    std::optional<ScriptNode> node;

    ImVec2& Get() { return node ? node->Get().position : point; }
};

void BindPoint(lua::State& state)
{
    lua::UserType<ScriptPoint>(state, "ImVec2")
        .Field(
            "x", [](ScriptPoint& self) { return self.Get().x; }, [](ScriptPoint& self, float x) { self.Get().x = x; })
        .Field(
            "y", [](ScriptPoint& self) { return self.Get().y; }, [](ScriptPoint& self, float y) { self.Get().y = y; });
    // The global is a plain function, so `ImVec2(40, 60)` in a script gives a free point that is
    // tied to no node.
    state.SetGlobal("ImVec2", state.MakeFunction(lua::Bind([](float x, float y) {
        return ScriptPoint{.point{x, y}};
    })));
}

void BindNode(lua::State& state)
{
    lua::UserType<ScriptNode> type(state, "Node");
    type.Field(
        "id", [](ScriptNode& self) -> int { return self.Get().id; }, &ScriptNode::SetId);
    type.Field(
        "name", [](ScriptNode& self) { return self.Get().name; },
        [](ScriptNode& self, const std::string& name) { self.Get().name = name; });
    type.Field(
        "type", [](ScriptNode& self) { return static_cast<int>(self.Get().type); },
        [](ScriptNode& self, int number) { self.Get().type = static_cast<NodeType>(number); });
    // Reading gives a point tied to the node, so writing its `x` moves the node. Assigning copies
    // the coordinates: after `a.position = b.position`, moving `b` leaves `a` where it is.
    type.Field(
        "position", [](ScriptNode& self) { return ScriptPoint{.node = self}; },
        [](ScriptNode& self, ScriptPoint& position) { self.Get().position = position.Get(); });
    type.Method("get_property", [](ScriptNode& self, const std::string& key) { return self.Get().get_property(key); });
    type.Method("set_property", [](ScriptNode& self, const std::string& key, const lua::Value& value) {
        self.Get().set_property(key, SettingText(value));
    });
}

/// The method `Create...Node(pos)` of a built-in node.
auto Creates(NodeType type)
{
    return [type](Graph& graph, ScriptPoint& pos) -> int { return graph.CreateNode(type, pos.Get()).id; };
}

/// The method `Create...Node(input, event, pos)` of a node that watches the key or button in `inputProperty`.
auto CreatesWatcher(NodeType type, const char* inputProperty)
{
    // The closure keeps the `inputProperty` pointer, not its text, so the string must live as long
    // as the binding. `node` stays usable here because nothing is added to the graph between its
    // creation and the return.
    return [=](Graph& graph, const std::string& input, const std::string& event, ScriptPoint& pos) -> int {
        Node& node = graph.CreateNode(type, pos.Get());
        node.set_property(inputProperty, input);
        node.set_property(NodeProperty::kKind, event);
        return node.id;
    };
}

/// A method `(name, value)` whose value may be a boolean too, as it is in exported scripts.
auto Assigns(void (Graph::*assign)(const std::string&, const std::string&))
{
    return [assign](Graph& graph, const std::string& name, const lua::Value& value) {
        (graph.*assign)(name, SettingText(value));
    };
}

int CreateVariableNode(Graph& graph, const std::string& name, const std::string& type, const std::string& initial,
                       ScriptPoint& pos)
{
    // Passes a copy of the coordinates, as `pos` may refer to a node's own position inside the
    // list that is about to grow.
    return graph.CreateVariableNode(name, type, initial, ImVec2(pos.Get()));
}

int CreateVariableSetNode(Graph& graph, const std::string& name, ScriptPoint& pos)
{
    return graph.CreateVariableSetNode(name, ImVec2(pos.Get()));
}

int CreateVariableGetNode(Graph& graph, const std::string& name, ScriptPoint& pos)
{
    return graph.CreateVariableGetNode(name, ImVec2(pos.Get()));
}

int CreateFunctionNode(Graph& graph, const std::string& functionName, ScriptPoint& pos)
{
    return graph.CreateNodeFromAutoFunction(functionName, ImVec2(pos.Get()));
}

// Takes the raw Lua value instead of a `Graph&` because the handle needs the shared pointer to
// watch the graph's lifetime. An unknown id gives an empty optional, not an error.
std::optional<ScriptNode> GetNodeById(const lua::Value& self, int id)
{
    const std::shared_ptr<Graph> graph = self.AsSharedObject<Graph>();
    if (!graph)
        throw lua::Error("GetNodeById must be called on a graph");
    const Node* node = graph->GetNodeById(id);
    return node ? std::optional(ScriptNode(graph, *node)) : std::nullopt;
}

// The graph argument only makes this callable as a method; the position comes from the editor's
// selection. Without a selection it gives the origin, which a script cannot tell from an object
// standing there.
glm::vec3 GetSelectedPosition(Graph&)
{
    const ModelObject* selected = g_SelectionManager.selectedObject;
    return selected ? selected->transform.getPosition() : glm::vec3(0.0f);
}

void SetSelectedPosition(Graph&, const glm::vec3& position)
{
    // Without a selection the call does nothing.
    if (ModelObject* selected = g_SelectionManager.selectedObject)
        selected->set_Position(position);
}

/// The methods that every script has.
lua::UserType<Graph> BindGraph(lua::State& state)
{
    // Returns the type so that each caller can chain further methods onto it.
    return lua::UserType<Graph>(state, "NodeGraphExecutor")
        .Method("CreateEntryNode", Creates(NodeType::Entry))
        .Method("CreateTickNode", Creates(NodeType::Tick))
        .Method("CreateConditionalPassNode", Creates(NodeType::Condition))
        .Method("CreateMoveToNode", Creates(NodeType::MoveTo))
        .Method("CreateKeyPressNode", CreatesWatcher(NodeType::KeyPress, NodeProperty::kKey))
        .Method("CreateMouseClickNode", CreatesWatcher(NodeType::MouseClick, NodeProperty::kButton))
        .Method("CreateVariableNode", &CreateVariableNode)
        .Method("CreateVariableSetNode", &CreateVariableSetNode)
        .Method("CreateLink", &Graph::CreateLink);
}

} // namespace

void BindRunnerApi(lua::State& state)
{
    BindPoint(state);
    BindNode(state);
    BindGraph(state)
        .Method("CreateTimerNode", Creates(NodeType::Timer))
        .Method("CreateDelayInterpNode", Creates(NodeType::DelayInterp))
        .Method("CreateNodeFromAutoFunction", &CreateFunctionNode)
        .Method("CreateVariableGetNode", &CreateVariableGetNode)
        .Method("GetNodeById", &GetNodeById)
        .Method("SetVariable", Assigns(&Graph::SetVariable))
        .Method("GetVariable", &Graph::GetVariable)
        .Method("SetVariableValue", Assigns(&Graph::SetVariableValue))
        .Method("UpdateNextIdFromNodes", &Graph::UpdateNextIdFromNodes);

    state.SetGlobal("RunScript", state.MakeFunction(lua::Bind(&LuaCall_RunScript)));
    state.SetGlobal("StopScript", state.MakeFunction(lua::Bind(&StopLuaScript)));
    state.SetGlobal("TriggerScriptNode", state.MakeFunction(lua::Bind(&LuaCall_TriggerScriptNode)));
}

// Binds neither `Node` nor `GetNodeById`, so scripts here work with ids alone, and it sets none of
// the globals that run or trigger scripts.
void BindLoaderApi(lua::State& state)
{
    BindPoint(state);
    BindGraph(state)
        .Method("CreateLerpNode", Creates(NodeType::Lerp))
        .Method("GetPosition", &GetSelectedPosition)
        .Method("SetPosition", &SetSelectedPosition);
}
