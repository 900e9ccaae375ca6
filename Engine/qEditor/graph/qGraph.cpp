#include "graph/qGraph.h"

GraphVariableRegistry g_graphVarRegistry;
std::unordered_set<std::string> g_localVarNames;
NodeGraphExecutor g_editorGraph;
std::unordered_map<int, bool> g_mouseButtonStates;
ImVec2 g_addNodePosition;

namespace
{

/// Wraps around, because a graph file may hold any id.
int IdAfter(int id)
{
    return static_cast<int>(std::int64_t{id} + 1);
}

} // namespace

const LeavingLinks& FindLinksLeaving(NodeGraphExecutor& graph, Node& node)
{
    LeavingLinks& kept = node.leavingLinks;
    kept.nodeId = node.id;
    kept.nodesStamp = graph.nodes.Stamp();
    kept.linksStamp = graph.links.Stamp();
    kept.positions = graph.links.PositionsFrom(node.id);
    kept.targets.clear();
    for (const std::size_t position : kept.positions)
        kept.targets.push_back(graph.GetNodeById(graph.links[position].toNodeId));
    return kept;
}

int NodeGraphExecutor::AllocateNodeId()
{
    int id = TakeNextNodeId();
    while (nodes.Find(id))
        id = TakeNextNodeId();
    return id;
}

int NodeGraphExecutor::TakeNextNodeId()
{
    return std::exchange(nextNodeId, IdAfter(nextNodeId));
}

void NodeGraphExecutor::UpdateNextIdFromNodes()
{
    int largest = 0;
    for (const Node& node : nodes)
        largest = std::max(largest, node.id);
    nextNodeId = IdAfter(largest);
}

void NodeGraphExecutor::CreateLink(int fromNodeId, const std::string& fromPort, int toNodeId, const std::string& toPort)
{
    links.push_back({fromNodeId, fromPort, toNodeId, toPort});
}

void NodeGraphExecutor::ResetInputStates()
{
    prevKeyDown.fill(false);
    for (int button = 0; button < std::ssize(kMouseButtonNames); ++button)
        g_mouseButtonStates[button] = false;
}

const RegisteredVar* FindLocalOrGlobalVariable(const std::string& name)
{
    if (const RegisteredVar* local = g_graphVarRegistry.GetLocalVariable(name))
        return local;
    const auto global = GetVarRegistry().find(name);
    return global == GetVarRegistry().end() ? nullptr : &global->second;
}
