#pragma once

#include "graph/qLinkList.h"
#include "graph/qNodeList.h"
#include "graph/qVisitedNodes.h"
#include "qVariableRegistry.h"
#include "ui/qUIKeys.h"

#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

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

    /// The same for the variable of that name in `g_graphVarRegistry`, else in the program-wide registry, and at `pos`.
    /// Returns its id. An unknown name is reported: `kNoNode`.
    int CreateVariableGetNode(const std::string& varName, const ImVec2& pos);

    /// Adds a Variable node, registers the variable in `g_graphVarRegistry`, saves it to the graph's variables file
    /// and returns the node's id. An int or float whose `initial` is no number throws and adds nothing.
    int CreateVariableNode(const std::string& varName, const std::string& type, const std::string& initial,
                           const ImVec2& pos);

    /// Appends a link, without checking either end.
    void CreateLink(int fromNodeId, const std::string& fromPort, int toNodeId, const std::string& toPort);

    /// Sets a graph variable, typed by the first Variable node of that name (a text when there is none), and the
    /// "value" of all such nodes. An int or float that is no number throws and changes nothing.
    void SetVariable(const std::string& varName, const std::string& value);

    /// Sets the "value" of the first variable node of that name and, when the text reads as the node's type, the graph
    /// variable and the local registered variable. Does nothing when there is no such node.
    void SetVariableValue(const std::string& varName, const std::string& value);

    /// A graph variable as text, numbers with six decimals; empty when there is none.
    std::string GetVariable(const std::string& varName) const;

    /// Forgets which keys were down for this graph, and which mouse buttons were down for all graphs.
    void ResetInputStates();
};

/// `LinksLeaving` looked up afresh, and kept.
const LeavingLinks& FindLinksLeaving(NodeGraphExecutor& graph, Node& node);

/// The links that leave `node`, a node of `graph`, with the nodes they lead to. Kept in the node and looked up again
/// only when a node or link has been added or removed or a node's id has changed; valid until then.
inline const LeavingLinks& LinksLeaving(NodeGraphExecutor& graph, Node& node)
{
    const LeavingLinks& kept = node.leavingLinks;
    const bool holds =
        kept.nodeId == node.id && kept.nodesStamp == graph.nodes.Stamp() && kept.linksStamp == graph.links.Stamp();
    return holds ? kept : FindLinksLeaving(graph, node);
}

/// The node that the link at position `i` of `leaving` leads to, or null: the one kept, unless its id has been written
/// over since.
inline Node* TargetOf(NodeGraphExecutor& graph, const LeavingLinks& leaving, std::size_t i)
{
    Node* target = leaving.targets[i];
    const int id = graph.links[leaving.positions[i]].toNodeId;
    return target && target->id == id ? target : graph.GetNodeById(id);
}

/// The variables that graphs declare, shared by all graphs.
extern GraphVariableRegistry g_graphVarRegistry;

/// The names that `CreateVariableNode` has declared since start-up.
extern std::unordered_set<std::string> g_localVarNames;

/// The graph in the node editor window.
extern NodeGraphExecutor g_editorGraph;

/// By button number, as the MouseClick nodes of all graphs last saw it.
extern std::unordered_map<int, bool> g_mouseButtonStates;

/// Where the node editor puts the next node, in canvas units.
extern ImVec2 g_addNodePosition;

/// The variable of that name in `g_graphVarRegistry`, else in the program-wide registry, else null.
const RegisteredVar* FindLocalOrGlobalVariable(const std::string& name);
