#pragma once

#include "graph/qNode.h"
#include "qChangeStamp.h"

#include <ranges>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A graph's links in creation order, indexed by the nodes at their ends. A link cannot be edited in place, so the
/// index is never stale. Any change invalidates the references and views handed out before it.
class LinkList
{
    auto LinksAt(std::span<const std::size_t> positions) const
    {
        return std::views::transform(positions, [this](std::size_t i) -> const Link& { return m_links[i]; });
    }

public:
    /// Where in the list the links that leave one node are, in order. Valid while `Stamp` stays the same.
    using Positions = std::span<const std::size_t>;

    /// The links that leave a node, in order, as a random-access view.
    auto From(int nodeId) const { return LinksAt(Find(m_leaving, nodeId)); }
    Positions PositionsFrom(int nodeId) const { return Find(m_leaving, nodeId); }

    /// The links that enter a node, in order, as a random-access view.
    auto Into(int nodeId) const { return LinksAt(Find(m_entering, nodeId)); }

    /// The first link into one pin of a node, or null.
    const Link* FirstInto(int nodeId, std::string_view pin) const;

    void push_back(Link link);
    void clear();
    void RemoveAt(std::size_t position);

    /// Removes every link that leaves or enters the node.
    void RemoveTouching(int nodeId);

    /// Changes with every change to the list.
    std::uint64_t Stamp() const { return m_stamp.Value(); }

    const Link& operator[](std::size_t position) const { return m_links[position]; }
    const Link& back() const { return m_links.back(); }
    auto begin() const { return m_links.begin(); }
    auto end() const { return m_links.end(); }
    std::size_t size() const { return m_links.size(); }
    bool empty() const { return m_links.empty(); }

private:
    using Index = std::unordered_map<int, std::vector<std::size_t>>;

    static Positions Find(const Index& index, int nodeId);
    void AddToIndex(std::size_t position);
    void RebuildIndex();

    std::vector<Link> m_links;
    Index m_leaving;
    Index m_entering;
    ChangeStamp m_stamp;
};
