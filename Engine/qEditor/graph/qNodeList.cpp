/*
 * Stores nodes in an array and finds them by id through an index that is filled in on demand.
 * Adding only appends, while removing, clearing or changing an id discards the index.
 */
#include "graph/qNodeList.h"

Node* NodeList::Find(int id)
{
    return const_cast<Node*>(std::as_const(*this).Find(id));
}

const Node* NodeList::Find(int id) const
{
    // `try_emplace` keeps an existing entry, which is what lets the first of several equal ids
    // win. This writes the cache even for a const list, so concurrent lookups need a lock.
    for (; m_indexed < m_nodes.size(); ++m_indexed)
        m_firstWithId.try_emplace(m_nodes[m_indexed].id, m_indexed);

    const auto found = m_firstWithId.find(id);
    return found == m_firstWithId.end() ? nullptr : &m_nodes[found->second];
}

std::vector<int> NodeList::IdsOfType(NodeType type) const
{
    std::vector<int> ids;
    for (const Node& node : m_nodes)
        if (node.type == type)
            ids.push_back(node.id);
    return ids;
}

Node& NodeList::push_back(Node node)
{
    m_stamp.Renew();
    return m_nodes.emplace_back(std::move(node));
}

void NodeList::clear()
{
    m_nodes.clear();
    ForgetIndex();
}

void NodeList::Remove(int id)
{
    const auto found = std::ranges::find_if(m_nodes, [id](const Node& node) { return node.id == id; });
    if (found == m_nodes.end())
        return;
    m_nodes.erase(found);
    ForgetIndex();
}

void NodeList::ChangeId(Node& node, int id)
{
    node.id = id;
    ForgetIndex();
}

void NodeList::ForgetIndex()
{
    m_stamp.Renew();
    m_firstWithId.clear();
    // Must be reset along with the map, or the nodes already counted would never be indexed again.
    m_indexed = 0;
}
