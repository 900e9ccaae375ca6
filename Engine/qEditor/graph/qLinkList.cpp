/*
 * Keeps the links in one array and, for each node, the ascending positions of the links that leave
 * and enter it. Appending extends both indexes. A removal shifts the positions behind it, so both
 * are rebuilt from the array. Either way the stamp is renewed, which tells holders of positions
 * that theirs are out of date.
 */
#include "graph/qLinkList.h"

const Link* LinkList::FirstInto(int nodeId, std::string_view pin) const
{
    for (const Link& link : Into(nodeId))
        if (link.toPort == pin)
            return &link;
    return nullptr;
}

void LinkList::push_back(Link link)
{
    m_links.push_back(std::move(link));
    // The link must be in the array by now, since its end nodes are read from there.
    AddToIndex(m_links.size() - 1);
}

void LinkList::clear()
{
    m_links.clear();
    RebuildIndex();
}

void LinkList::RemoveAt(std::size_t position)
{
    m_links.erase(m_links.begin() + static_cast<std::ptrdiff_t>(position));
    RebuildIndex();
}

void LinkList::RemoveTouching(int nodeId)
{
    std::erase_if(m_links, [nodeId](const Link& link) { return link.fromNodeId == nodeId || link.toNodeId == nodeId; });
    RebuildIndex();
}

LinkList::Positions LinkList::Find(const Index& index, int nodeId)
{
    const auto found = index.find(nodeId);
    if (found == index.end())
        return {};
    return found->second;
}

void LinkList::AddToIndex(std::size_t position)
{
    m_stamp.Renew();
    m_leaving[m_links[position].fromNodeId].push_back(position);
    m_entering[m_links[position].toNodeId].push_back(position);
}

void LinkList::RebuildIndex()
{
    // Needed besides the renewal in `AddToIndex`, which an emptied list never calls.
    m_stamp.Renew();
    m_leaving.clear();
    m_entering.clear();
    for (std::size_t position = 0; position < m_links.size(); ++position)
        AddToIndex(position);
}
