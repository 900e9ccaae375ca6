/*
 * Holds the state that graphs share and the bookkeeping of a single graph: node ids, links, input
 * states, and the facts about a node that are worked out once and kept until its keys change.
 */
#include "graph/qGraph.h"

GraphRuntime g_graphRuntime;
NodeGraphExecutor g_editorGraph;

namespace
{

/// Wraps around, because a graph file may hold any id.
int IdAfter(int id)
{
    // Widened before adding, since int overflow is undefined: 2147483647 gives -2147483648.
    return static_cast<int>(std::int64_t{id} + 1);
}

} // namespace

const KeptLeavingLinks& FindLinksLeaving(NodeGraphExecutor& graph, const Node& node, KeptLeavingLinks& kept)
{
    kept.known = true;
    kept.positions = graph.links.PositionsFrom(node.id);
    kept.targets.clear();
    // A link to a missing node leaves a null here, so that targets and positions keep the same
    // indexes.
    for (const std::size_t position : kept.positions)
        kept.targets.push_back(graph.GetNodeById(graph.links[position].toNodeId));
    return kept;
}

const KeptTraits& WorkOutTraits(KeptTraits& traits, const Node& node)
{
    traits.known = true;
    traits.isVariable = node.IsVariable();
    traits.isFunctionCall = node.IsFunctionCall();
    traits.isVariableSetter = node.IsVariableSetter();
    traits.readsRegisteredVariable = node.FindProperty(NodeProperty::kRegistryVariable) != nullptr;
    // Points into the node's own properties, so it must be dropped when they change.
    traits.typeProperty = node.FindProperty(NodeProperty::kType);
    traits.isFloatTyped = traits.typeProperty && *traits.typeProperty == ValueType::kFloat;
    return traits;
}

int NodeGraphExecutor::AllocateNodeId()
{
    int id = TakeNextNodeId();
    // With nextNodeId at 4 and ids 4 and 5 in use, this gives 6 and leaves nextNodeId at 7.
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
    // Starting from 0 makes the next id 1 when there are no nodes or only negative ids.
    int largest = 0;
    for (const Node& node : nodes)
        largest = std::max(largest, int{node.id});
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
        g_graphRuntime.mouseButtonStates[button] = false;
}

const RegisteredVar* FindLocalOrGlobalVariable(const std::string& name)
{
    // A graph's variable hides a program-wide one of the same name.
    if (const RegisteredVar* local = g_graphRuntime.variables.GetLocalVariable(name))
        return local;
    const auto global = GetVarRegistry().find(name);
    return global == GetVarRegistry().end() ? nullptr : &global->second;
}
