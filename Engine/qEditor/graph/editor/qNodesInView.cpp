#include "graph/editor/qNodesInView.h"

#include "graph/editor/qLinkFans.h"
#include "graph/editor/qNodeLayout.h"
#include "graph/editor/qRectGrid.h"
#include "graph/qGraph.h"
#include "ui/IUIContext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

using Rect = RectGrid::Rect;

constexpr char kEntryName[] = "Entry";

/// A port with at least this many links leaving it is kept as a fan.
constexpr std::size_t kFanSize = 64;

/// Curves of a fan that stay this close across the view, in pixels, are drawn as one: with strokes 5 pixels wide the
/// picture hardly changes (a test image of two fans differed from one with every link drawn in 65 of 1.44 million
/// pixels by more than a tenth).
constexpr float kSameWithin = 1.0f;

constexpr int kNotInFan = -1;

/// A link whose end is on a missing port is drawn to the screen's corner, wherever the canvas lies.
const Rect kEverywhere{{-INFINITY, -INFINITY}, {INFINITY, INFINITY}};

Rect RectOf(const Node& node)
{
    return {node.position, node.position + NodeSize(node, ui_Font)};
}

bool HasPort(const std::vector<Port>& ports, const std::string& name)
{
    return std::ranges::find(ports, name, &Port::name) != ports.end();
}

/// The view of the draw list grown by `margin`, in canvas units.
Rect ViewOf(const ImDrawList& drawList, ImVec2 origin, float margin)
{
    const ImVec2 grow(margin, margin);
    return {drawList.GetClipRectMin() - origin - grow, drawList.GetClipRectMax() - origin + grow};
}

void SortAndDropRepeats(std::vector<std::size_t>& positions)
{
    std::ranges::sort(positions);
    const auto repeats = std::ranges::unique(positions);
    positions.erase(repeats.begin(), repeats.end());
}

/// The grid of one graph state, for the one node editor window.
class NodesInView
{
public:
    std::span<const std::size_t> Nodes(const NodeGraphExecutor& graph, const Rect& view, const Rect& mouseArea)
    {
        SyncNodes(graph);
        // A drag carries on while the mouse pans the canvas away from the node, and only a visited node starts one.
        std::erase_if(m_visited, [&](std::size_t position) { return !graph.nodes[position].isDragging; });
        if (const std::optional<std::size_t> selected = PositionOf(graph, graph.selectedNodeId))
            m_visited.push_back(*selected);
        m_nodeGrid.Query(view, m_visited);
        m_nodeGrid.Query(mouseArea, m_visited);
        SortAndDropRepeats(m_visited);
        for (const std::size_t position : m_visited)
            PutRight(graph, position);
        return m_visited;
    }

    std::span<const std::size_t> Links(const NodeGraphExecutor& graph, const LinkFan::Frame& frame)
    {
        SyncNodes(graph);
        SyncLinks(graph);
        // The visited nodes may have been dragged since they were handed out.
        for (const std::size_t position : m_visited)
            PutRight(graph, position);
        m_linkVisit.clear();
        m_linkGrid.Query(frame.view, m_linkVisit);
        for (const std::size_t position : m_linkVisit)
            PlaceLink(graph, position);
        std::erase_if(m_linkVisit, [&](std::size_t position) { return !m_linkGrid.PlaceOf(position); });
        for (Fan& fan : m_fans)
            ChooseFromFan(graph, fan, frame);
        std::ranges::sort(m_linkVisit);
        return m_linkVisit;
    }

    const Node* FirstEntry(const NodeGraphExecutor& graph)
    {
        SyncNodes(graph);
        // Only the selected node is renamed in place.
        const std::optional<std::size_t> selected = PositionOf(graph, graph.selectedNodeId);
        const bool isSelectedFirst =
            selected && graph.nodes[*selected].name == kEntryName && (!m_entry || *selected < *m_entry);
        if (isSelectedFirst || (m_entry && graph.nodes[*m_entry].name != kEntryName))
            FindEntry(graph);
        return m_entry ? &graph.nodes[*m_entry] : nullptr;
    }

    void Forget() { m_nodesStamp.reset(); }

private:
    static std::optional<std::size_t> PositionOf(const NodeGraphExecutor& graph, int id)
    {
        const Node* node = id == kNoNode ? nullptr : graph.GetNodeById(id);
        return node ? std::optional(static_cast<std::size_t>(node - &graph.nodes[0])) : std::nullopt;
    }

    void SyncNodes(const NodeGraphExecutor& graph)
    {
        if (m_nodesStamp == graph.nodes.Stamp() && m_font == ui_Font && m_fontBuild == ui_FontBuild)
            return;
        m_nodesStamp = graph.nodes.Stamp();
        m_font = ui_Font;
        m_fontBuild = ui_FontBuild;
        m_linksStamp.reset();
        m_nodeGrid.Reset(graph.nodes.size());
        m_visited.clear();
        for (std::size_t position = 0; position < graph.nodes.size(); ++position)
        {
            const Node& node = graph.nodes[position];
            m_nodeGrid.Place(position, RectOf(node));
            if (node.isDragging)
                m_visited.push_back(position);
        }
        FindEntry(graph);
    }

    /// The links from one port, while none of their nodes has moved since they were sorted.
    struct Fan
    {
        int source;
        std::string port;
        std::vector<std::size_t> links;
        LinkFan tree;
        std::vector<std::size_t> toMissingPorts; ///< Drawn to the screen's corner in every frame.
        bool isSorted = false;
        bool isFromCorner = false; ///< Its source lacks the port, so that every link is drawn from the screen's corner.
    };

    void SyncLinks(const NodeGraphExecutor& graph)
    {
        if (m_linksStamp == graph.links.Stamp())
            return;
        m_linksStamp = graph.links.Stamp();
        m_linkGrid.Reset(graph.links.size());
        m_linksOfNode.clear();
        FindFans(graph);
        for (std::size_t position = 0; position < graph.links.size(); ++position)
        {
            const Link& link = graph.links[position];
            m_linksOfNode[link.fromNodeId].push_back(position);
            if (link.toNodeId != link.fromNodeId)
                m_linksOfNode[link.toNodeId].push_back(position);
            PlaceLink(graph, position);
        }
    }

    /// Groups the links whose nodes both exist by the port they leave, and keeps the large groups as fans.
    void FindFans(const NodeGraphExecutor& graph)
    {
        m_fans.clear();
        m_fanOf.assign(graph.links.size(), kNotInFan);
        std::unordered_map<int, std::unordered_map<std::string, std::vector<std::size_t>>> byPort;
        for (std::size_t position = 0; position < graph.links.size(); ++position)
        {
            const Link& link = graph.links[position];
            if (graph.GetNodeById(link.fromNodeId) && graph.GetNodeById(link.toNodeId))
                byPort[link.fromNodeId][link.fromPort].push_back(position);
        }
        for (auto& [source, ports] : byPort)
            for (auto& [port, links] : ports)
                if (links.size() >= kFanSize)
                {
                    for (const std::size_t link : links)
                        m_fanOf[link] = static_cast<int>(m_fans.size());
                    m_fans.push_back({source, port, std::move(links), {}, {}});
                }
    }

    void SortFan(const NodeGraphExecutor& graph, Fan& fan)
    {
        fan.isSorted = true;
        fan.toMissingPorts.clear();
        std::vector<LinkFan::Member> members;
        members.reserve(fan.links.size());
        fan.isFromCorner = !HasPort(graph.GetNodeById(fan.source)->outputs, fan.port);
        for (const std::size_t position : fan.links)
        {
            const Link& link = graph.links[position];
            if (HasPort(graph.GetNodeById(link.toNodeId)->inputs, link.toPort))
                members.push_back({position, GetPortScreenPos(graph, link.toNodeId, link.toPort, false, {})});
            else
                fan.toMissingPorts.push_back(position);
        }
        fan.tree.Build(std::move(members));
    }

    void ChooseFromFan(const NodeGraphExecutor& graph, Fan& fan, const LinkFan::Frame& frame)
    {
        if (!fan.isSorted)
            SortFan(graph, fan);
        m_linkVisit.insert(m_linkVisit.end(), fan.toMissingPorts.begin(), fan.toMissingPorts.end());
        const ImVec2 source =
            fan.isFromCorner ? frame.screenCorner : GetPortScreenPos(graph, fan.source, fan.port, true, {});
        fan.tree.Choose(source, frame, m_linkVisit);
    }

    void FindEntry(const NodeGraphExecutor& graph)
    {
        const auto entry = std::ranges::find(graph.nodes, kEntryName, &Node::name);
        m_entry = entry == graph.nodes.end() ? std::nullopt
                                             : std::optional(static_cast<std::size_t>(entry - graph.nodes.begin()));
    }

    /// Moves a node in the grid to where it is now, with its links.
    void PutRight(const NodeGraphExecutor& graph, std::size_t position)
    {
        const Node& node = graph.nodes[position];
        const Rect rect = RectOf(node);
        if (const Rect* placed = m_nodeGrid.PlaceOf(position); placed && *placed == rect)
            return;
        m_nodeGrid.Place(position, rect);
        if (m_linksStamp != graph.links.Stamp())
        {
            // The links have changed since they were placed, and are all placed again when next asked for.
            m_linksStamp.reset();
            return;
        }
        if (const auto links = m_linksOfNode.find(node.id); links != m_linksOfNode.end())
            for (const std::size_t link : links->second)
                PlaceLink(graph, link);
    }

    /// A link lies within the rectangle around its nodes, as its ends lie on them.
    void PlaceLink(const NodeGraphExecutor& graph, std::size_t position)
    {
        if (m_fanOf[position] != kNotInFan)
        {
            // A fan finds where its port is in every frame, and sorts its targets again when one may have moved.
            m_fans[m_fanOf[position]].isSorted = false;
            return;
        }
        const Link& link = graph.links[position];
        const Node* source = graph.GetNodeById(link.fromNodeId);
        const Node* target = graph.GetNodeById(link.toNodeId);
        if (!source || !target)
        {
            // Never drawn; a node with either id comes with a new state of the node list.
            m_linkGrid.Remove(position);
            return;
        }
        Rect rect = kEverywhere;
        if (HasPort(source->outputs, link.fromPort) && HasPort(target->inputs, link.toPort))
        {
            const Rect from = RectOf(*source);
            const Rect to = RectOf(*target);
            rect = {{std::min(from.min.x, to.min.x), std::min(from.min.y, to.min.y)},
                    {std::max(from.max.x, to.max.x), std::max(from.max.y, to.max.y)}};
        }
        if (const Rect* placed = m_linkGrid.PlaceOf(position); !placed || !(*placed == rect))
            m_linkGrid.Place(position, rect);
    }

    std::optional<std::uint64_t> m_nodesStamp;
    const ImFont* m_font = nullptr;
    std::uint64_t m_fontBuild = 0;
    RectGrid m_nodeGrid;
    std::vector<std::size_t> m_visited;
    std::optional<std::size_t> m_entry;

    std::optional<std::uint64_t> m_linksStamp; ///< Reset whenever the nodes are placed again.
    RectGrid m_linkGrid;
    std::unordered_map<int, std::vector<std::size_t>> m_linksOfNode;
    std::vector<Fan> m_fans;
    std::vector<int> m_fanOf; ///< For each link, the fan it belongs to, or `kNotInFan`.
    std::vector<std::size_t> m_linkVisit;
};

NodesInView g_nodesInView;

} // namespace

std::span<const std::size_t> NodesToVisit(const NodeGraphExecutor& graph, const ImDrawList& drawList, ImVec2 origin,
                                          ImVec2 mouse, float margin, float reach)
{
    const ImVec2 canvasMouse = mouse - origin;
    const ImVec2 grow(reach, reach);
    return g_nodesInView.Nodes(graph, ViewOf(drawList, origin, margin), {canvasMouse - grow, canvasMouse + grow});
}

std::span<const std::size_t> LinksToVisit(const NodeGraphExecutor& graph, const ImDrawList& drawList, ImVec2 origin,
                                          ImVec2 mouse, const LinkReach& reach)
{
    return g_nodesInView.Links(graph, {ViewOf(drawList, origin, reach.margin), mouse - origin, -origin, reach.hover,
                                       reach.tangent, kSameWithin, reach.solidWidth});
}

const Node* FirstEntryNode(const NodeGraphExecutor& graph)
{
    return g_nodesInView.FirstEntry(graph);
}

void ForgetWhereNodesAre()
{
    g_nodesInView.Forget();
}
