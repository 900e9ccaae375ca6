#pragma once

#include "graph/qNode.h"
#include "qChangeStamp.h"

#include <unordered_map>
#include <vector>

/// A graph's nodes in creation order, with lookup by id in constant time. Ids may repeat; the first node wins.
///
/// Adding or removing a node invalidates every pointer and reference to the others, so keep an id or a position
/// across anything that can run a script.
class NodeList
{
public:
    /// The first node with that id, or null.
    Node* Find(int id);
    const Node* Find(int id) const;

    /// The ids of the nodes of one type, in order.
    std::vector<int> IdsOfType(NodeType type) const;

    Node& push_back(Node node);
    void clear();

    /// Removes the first node with that id, if there is one. Links are left alone.
    void Remove(int id);

    /// Gives `node`, which is one of this list, another id. Links are left alone.
    void ChangeId(Node& node, int id);

    /// Changes whenever a node is added or removed, or changes its id.
    std::uint64_t Stamp() const { return m_stamp.Value(); }

    Node& operator[](std::size_t position) { return m_nodes[position]; }
    const Node& operator[](std::size_t position) const { return m_nodes[position]; }
    Node& back() { return m_nodes.back(); }
    auto begin() { return m_nodes.begin(); }
    auto end() { return m_nodes.end(); }
    auto begin() const { return m_nodes.begin(); }
    auto end() const { return m_nodes.end(); }
    std::size_t size() const { return m_nodes.size(); }
    bool empty() const { return m_nodes.empty(); }

private:
    std::vector<Node> m_nodes;
    ChangeStamp m_stamp;

    // A cache over the first `m_indexed` nodes. A lookup takes in the rest; any other change starts it afresh.
    mutable std::unordered_map<int, std::size_t> m_firstWithId;
    mutable std::size_t m_indexed = 0;

    void ForgetIndex();
};
