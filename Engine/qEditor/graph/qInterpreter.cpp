#include "graph/qInterpreter.h"

#include "graph/qNodeActions.h"
#include "graph/qReused.h"
#include "graph/qScriptRunner.h"
#include "qText.h"

#include <iostream>

namespace
{

/// A behaviour node runs once for every path to it, and a few dozen forks that rejoin make billions of paths.
constexpr int kMaxRepeatsInOnePass = 100'000;

/// A depth-first walk along the execution links. It keeps its own stack, so a chain may be of any length, and that
/// stack holds only ids and counts, so the graph may change under it.
class Walk
{
public:
    Walk(NodeGraphExecutor& graph, VisitedNodes& visited, int firedBy = kNoNode)
        : m_graph(graph), m_visited(visited), m_firedBy(firedBy)
    {
        m_path->clear(); // A pass that threw leaves its steps behind.
    }

    void RunFrom(int nodeId)
    {
        Enter(nodeId, m_graph.GetNodeById(nodeId));
        while (!m_path->empty())
        {
            if (const auto [link, target] = NextLink(m_path->back()); link)
                Enter(link->toNodeId, target);
            else
                Leave();
        }
    }

private:
    /// A node that has run and is still passing execution on.
    struct Step
    {
        int nodeId;
        Node* node;               ///< Valid while the nodes' stamp is still `nodesStamp`.
        std::uint64_t nodesStamp; ///< `NodeList::Stamp` before the node ran.
        NextPorts ports;
        std::size_t port = 0;
        std::size_t link = 0;
        // What the node keeps of the links that leave it, which holds while no node or link has been added or
        // removed and no id has changed: while both stamps are the same.
        const KeptLeavingLinks* leaving = nullptr;
        std::uint64_t leavingNodesStamp = 0;
        std::uint64_t leavingLinksStamp = 0;
    };

    /// `node` is the first node with that id, or null.
    void Enter(int nodeId, Node* node)
    {
        if (!node || !Admit(*node))
            return;
        const std::uint64_t nodesStamp = m_graph.nodes.Stamp();
        m_path->push_back({nodeId, node, nodesStamp, RunNode(m_graph, *node, m_visited)});
    }

    void Leave()
    {
        if (m_onPath.size() == m_path->size())
            m_onPath.erase(m_path->back().nodeId);
        m_path->pop_back();
    }

    bool IsOnPath(int nodeId)
    {
        for (std::size_t depth = m_onPath.size(); depth < m_path->size(); ++depth)
            m_onPath.insert((*m_path)[depth].nodeId);
        return m_onPath.contains(nodeId);
    }

    bool Admit(const Node& node)
    {
        if (node.type != NodeType::Behavior)
            return m_visited.insert(node.id).second || MayStartAgain(node.id);
        // A behaviour node enters the visited set when it gathers its inputs.
        return !m_visited.contains(node.id) || (!IsOnPath(node.id) && SpendRepeat());
    }

    /// A timed node that a pass leads back to is started again, once, as a loop back to it means it to be.
    bool MayStartAgain(int nodeId)
    {
        if (nodeId != m_firedBy)
            return false;
        m_firedBy = kNoNode;
        return true;
    }

    bool SpendRepeat()
    {
        if (m_repeats == kMaxRepeatsInOnePass)
            return false;
        if (++m_repeats == kMaxRepeatsInOnePass)
            std::cerr << "[ExecuteNode] Too many paths lead to the same nodes; none runs again in this pass\n";
        return true;
    }

    /// The links that leave the step's node, or null when it has gone or been given another id: it may still have
    /// links that leave its id.
    const KeptLeavingLinks* LeavingLinksOf(Step& step) const
    {
        if (step.leaving && step.leavingNodesStamp == m_graph.nodes.Stamp() &&
            step.leavingLinksStamp == m_graph.links.Stamp())
            return step.leaving;
        const bool isThere = step.node && step.node->id == step.nodeId;
        step.leaving = isThere ? &LinksLeaving(m_graph, *step.node) : nullptr;
        step.leavingNodesStamp = m_graph.nodes.Stamp();
        step.leavingLinksStamp = m_graph.links.Stamp();
        return step.leaving;
    }

    /// The next link along which execution leaves the step's node, and the first node with the link's target id.
    /// The node comes back here after each node that it leads to has run, which may have changed the graph.
    std::pair<const Link*, Node*> NextLink(Step& step) const
    {
        if (step.nodesStamp != m_graph.nodes.Stamp())
        {
            step.node = m_graph.GetNodeById(step.nodeId);
            step.nodesStamp = m_graph.nodes.Stamp();
        }
        const KeptLeavingLinks* leaving = LeavingLinksOf(step);
        const LinkList::Positions positions = leaving ? leaving->positions : m_graph.links.PositionsFrom(step.nodeId);

        for (; step.port < step.ports.size() && !step.ports[step.port].empty(); ++step.port, step.link = 0)
            while (step.link < positions.size())
            {
                const std::size_t at = step.link++;
                const Link& link = m_graph.links[positions[at]];
                if (SameName(link.fromPort, step.ports[step.port]))
                    return {&link, leaving ? TargetOf(*leaving, at) : m_graph.GetNodeById(link.toNodeId)};
            }
        return {nullptr, nullptr};
    }

    NodeGraphExecutor& m_graph;
    VisitedNodes& m_visited;
    Reused<std::vector<Step>> m_path; ///< As deep as the longest chain, so its storage is kept for the next pass.
    std::unordered_set<int> m_onPath; ///< The first steps of `m_path`, filled only when a node comes round again.
    int m_firedBy;                    ///< The timed node that fired this pass, while it may still be started again.
    int m_repeats = 0;
};

template <typename Pass>
bool Guarded(Pass pass)
{
    try
    {
        pass();
        return true;
    }
    catch (...)
    {
        ReportCurrentException();
        return false;
    }
}

} // namespace

void ExecuteNode(NodeGraphExecutor& graph, int nodeId, VisitedNodes& visited)
{
    Walk(graph, visited).RunFrom(nodeId);
}

bool RunPass(NodeGraphExecutor& graph, int nodeId, VisitedNodes& visited)
{
    return Guarded([&] { ExecuteNode(graph, nodeId, visited); });
}

bool RunPassFiredBy(NodeGraphExecutor& graph, int timedNodeId, int nodeId, VisitedNodes& visited)
{
    visited.insert(timedNodeId);
    return Guarded([&] { Walk(graph, visited, timedNodeId).RunFrom(nodeId); });
}

bool RunPass(NodeGraphExecutor& graph, int nodeId)
{
    VisitedNodes visited;
    return RunPass(graph, nodeId, visited);
}

bool RunEntryNodes(NodeGraphExecutor& graph)
{
    VisitedNodes visited;
    bool allRan = true;
    for (const int nodeId : graph.nodes.IdsOfType(NodeType::Entry))
        allRan = RunPass(graph, nodeId, visited) && allRan;
    return allRan;
}

void ReportCurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        ReportScriptError("Exception", {}, error.what());
    }
    catch (...)
    {
        ReportScriptError("Unknown error");
    }
}
