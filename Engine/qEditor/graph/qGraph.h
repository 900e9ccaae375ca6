#pragma once

#include "graph/qLinkList.h"
#include "graph/qNodeList.h"
#include "graph/qVariableStorage.h"
#include "graph/qVisitedNodes.h"
#include "qPrecondition.h"
#include "qVariableRegistry.h"
#include "ui/qUIKeys.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct FunctionRecord;

inline constexpr int kNoNode = -1;

/// One node graph with its run state and its view in the node editor. Host thread only.
struct NodeGraphExecutor
{
    std::string name; ///< The file name of the script that built it; empty for the editor's graph.
    GraphVariables variables;
    NodeList nodes;
    LinkList links;
    int nextNodeId = 1;                          ///< The id to try first for the next node.
    std::array<bool, kUIKeyCount> prevKeyDown{}; ///< By key number, as KeyPress nodes last saw it.

    // The node editor's view
    ImVec2 canvasOffset;
    int selectedNodeId = kNoNode;
    bool isDraggingLink = false;
    int linkDragNodeId = kNoNode;
    std::string linkDragPort;
    bool running = false;
    std::string graphFilePath;      ///< The file last opened into this graph.
    bool hasUnreadContent = false;  ///< That file could not be read to its end, and has no backup yet.
    char scriptNameBuffer[64] = {}; ///< The name under which Save Graph saves.
    std::string savedText;          ///< The graph file text of what was last opened or saved; empty before either.
    std::string fileToOpen;         ///< Asked for while there were unsaved changes, and waiting for the user's answer.

    /// The first node with that id, or null. Valid until a node is added or removed.
    Node* GetNodeById(int id) { return nodes.Find(id); }
    const Node* GetNodeById(int id) const { return nodes.Find(id); }

    /// The first id from `nextNodeId` on that no node uses; `nextNodeId` ends one past it.
    int AllocateNodeId();

    /// `nextNodeId`, whether or not a node uses it; `nextNodeId` ends one past it.
    int TakeNextNodeId();

    /// Puts `nextNodeId` one past the largest id, and at 1 or more.
    void UpdateNextIdFromNodes();

    /// Adds a built-in node. A type that has no built-in form gives a node named "Unknown", without ports.
    Node& CreateNode(NodeType type, ImVec2 position);

    /// Adds a node that calls the function and returns its id.
    int CreateNodeFromAutoFunction(const FunctionRecord& record, const ImVec2& pos);

    /// The same for the first registered function of that name. `kNoNode` when there is none.
    int CreateNodeFromAutoFunction(const std::string& functionName, const ImVec2& pos);

    /// Adds a node that sets a registered variable and returns its id. An unknown name is reported: `kNoNode`.
    int CreateVariableSetNode(const std::string& varName, const ImVec2& pos);

    /// Adds, at `g_addNodePosition`, a node that gives the current value of a registered variable.
    void CreateRegistryVariableNode(const std::string& varName, const RegisteredVar& var, bool isLocal);

    /// The same for the variable of that name in `g_graphRuntime.variables`, else in the program-wide registry, and at
    /// `pos`. Returns its id. An unknown name is reported: `kNoNode`.
    int CreateVariableGetNode(const std::string& varName, const ImVec2& pos);

    /// Adds a Variable node, registers the variable in `g_graphRuntime.variables`, saves it to the graph's variables
    /// file and returns the node's id. An int or float whose `initial` is no number throws and adds nothing.
    int CreateVariableNode(const std::string& varName, const std::string& type, const std::string& initial,
                           const ImVec2& pos);

    /// Appends a link, without checking either end.
    void CreateLink(int fromNodeId, const std::string& fromPort, int toNodeId, const std::string& toPort);

    /// Sets a graph variable, typed by the first Variable node of that name (a text when there is none), and the
    /// "value" of all such nodes, as `ParseVariantByType` reads it: an int or float that is no number throws
    /// `std::invalid_argument` and changes nothing.
    void SetVariable(const std::string& varName, const std::string& value);

    /// Sets the "value" of the first variable node of that name and, when the text reads as the node's type, the graph
    /// variable and the local registered variable. Does nothing when there is no such node.
    void SetVariableValue(const std::string& varName, const std::string& value);

    /// A graph variable as text, numbers with six decimals; empty when there is none.
    std::string GetVariable(const std::string& varName) const;

    /// Forgets which keys were down for this graph, and which mouse buttons were down for all graphs.
    void ResetInputStates();
};

/// Whether every key of what `node` keeps matches the node and its graph as they are now.
inline bool IsKeptFresh(const Node& node, const NodeList& nodes, const LinkList& links, const GraphVariables& variables)
{
    const RuntimeKeys& keys = node.runtime.m_value.keys;
    const FunctionRegistryState registry = CurrentFunctionRegistryState();
    // Folded into one test, as they nearly always all match.
    const std::uint64_t differences =
        static_cast<std::uint32_t>(keys.nodeId ^ node.id) |
        static_cast<std::uint32_t>(static_cast<std::int32_t>(keys.type) ^ static_cast<std::int32_t>(node.type)) |
        (keys.properties ^ node.properties.Revision()) | (keys.nodes ^ nodes.Stamp()) | (keys.links ^ links.Stamp()) |
        (keys.variables ^ variables.Stamp()) | (keys.registry.restores ^ registry.restores) |
        (keys.registry.size ^ registry.size);
    return differences == 0 && SameName(keys.name, node.name);
}

inline bool IsKeptFresh(const Node& node, const NodeGraphExecutor& graph)
{
    return IsKeptFresh(node, graph.nodes, graph.links, graph.variables);
}

/// What `node`, a node of the graph of those lists, keeps between passes, with every part whose keys have changed
/// dropped. The one way to what a node keeps: ask again after anything that may have changed the node or its graph
/// (setting a property, running a function), before reading what it keeps.
inline NodeRuntime& KeptFor(const Node& node, const NodeList& nodes, const LinkList& links,
                            const GraphVariables& variables)
{
    NodeRuntime& kept = node.runtime.m_value;
    const RuntimeKeys& keys = kept.keys;
    // Nearly always nothing has changed since the keys were last noted: then the stamps need no look, only what is
    // written in place.
    const bool isUnchanged =
        keys.checkedAt == ChangeStamp::Latest() && keys.type == node.type && SameName(keys.name, node.name);
    if (!isUnchanged)
        DropStale(kept, node, nodes, links, variables);
    return kept;
}

inline NodeRuntime& KeptFor(const Node& node, const NodeGraphExecutor& graph)
{
    return KeptFor(node, graph.nodes, graph.links, graph.variables);
}

/// `TraitsOf` worked out afresh.
const KeptTraits& WorkOutTraits(KeptTraits& traits, const Node& node);

/// What the node's type and properties make of it. `kept` is the node's, fresh from `KeptFor`.
inline const KeptTraits& TraitsOf(NodeRuntime& kept, const Node& node)
{
    return kept.traits.known ? kept.traits : WorkOutTraits(kept.traits, node);
}

/// `LinksLeaving` looked up afresh, and kept.
const KeptLeavingLinks& FindLinksLeaving(NodeGraphExecutor& graph, const Node& node, KeptLeavingLinks& kept);

/// The links that leave `node`, a node of `graph`, with the nodes they lead to. Valid until the graph next changes.
/// `kept` is what the node keeps, fresh from `KeptFor`.
inline const KeptLeavingLinks& LinksLeaving(NodeGraphExecutor& graph, const Node& node, NodeRuntime& kept)
{
    QUARN_PRECONDITION(IsKeptFresh(node, graph), "Bring what a node keeps up to date before reading its links.");
    return kept.leaving.known ? kept.leaving : FindLinksLeaving(graph, node, kept.leaving);
}

inline const KeptLeavingLinks& LinksLeaving(NodeGraphExecutor& graph, const Node& node)
{
    return LinksLeaving(graph, node, KeptFor(node, graph));
}

/// The node that the link at position `i` of `leaving` leads to, or null. `leaving` is as fresh as `LinksLeaving`
/// gave it: no node, link or id has changed since.
inline Node* TargetOf(const KeptLeavingLinks& leaving, std::size_t i)
{
    QUARN_PRECONDITION(i < leaving.targets.size() && leaving.known,
                       "Ask LinksLeaving for the links that leave a node before asking where they lead.");
    return leaving.targets[i];
}

/// What the running graphs share, as a new process has it: no scripts running and no variables declared.
struct GraphRuntime
{
    /// The graphs of the scripts that have been run, oldest first and one for each script name.
    std::vector<std::shared_ptr<NodeGraphExecutor>> runningScripts;
    /// Where the variables that `CreateVariableNode` declares live: one slot a name, so that a script that runs every
    /// frame does not grow the program. `variables` points into it, so it goes with them.
    std::unordered_map<std::string, VariableValue> declaredValues;
    /// The variables that graphs declare, shared by all graphs.
    GraphVariableRegistry variables;
    /// The names that `CreateVariableNode` has declared since start-up.
    std::unordered_set<std::string> localVarNames;
    /// By button number, as the MouseClick nodes of all graphs last saw it.
    std::unordered_map<int, bool> mouseButtonStates;
};

extern GraphRuntime g_graphRuntime;

/// The graph in the node editor window.
extern NodeGraphExecutor g_editorGraph;

/// Where the node editor puts the next node, in canvas units.
extern ImVec2& g_addNodePosition;

/// The variable of that name in `g_graphRuntime.variables`, else in the program-wide registry, else null.
const RegisteredVar* FindLocalOrGlobalVariable(const std::string& name);
