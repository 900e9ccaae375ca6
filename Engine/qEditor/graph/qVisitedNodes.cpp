#include "graph/qVisitedNodes.h"

#include <algorithm>

namespace
{

constexpr std::size_t kFirstSlotCount = 16;

/// Host thread only, like the passes. It keeps storage, not values, so it needs no reset: a set reads the slots that an
/// earlier one left as free, since their owner number is not its own.
template <typename Slot>
std::vector<Slot>& SpareSlots()
{
    static std::vector<Slot> spare;
    return spare;
}

/// Never 0, which marks the slots of a new array. Never reset either: a number that came round again would make the
/// slots that a spare array still carries read as taken.
std::uint64_t NewOwner()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

VisitedNodes::VisitedNodes() : m_owner(NewOwner()) {}

void VisitedNodes::LeaveSlots()
{
    if (m_slots.size() > SpareSlots<Slot>().size())
        m_slots.swap(SpareSlots<Slot>());
}

std::pair<int, bool> VisitedNodes::insert(int id)
{
    // A set that is only read, as most are, takes no array at all.
    if (m_slots.empty())
        m_slots.swap(SpareSlots<Slot>());
    if (2 * (m_count + 1) > m_slots.size())
        Grow();
    Slot& slot = m_slots[SlotOf(id)];
    if (slot.owner == m_owner)
        return {id, false};
    slot = {m_owner, id};
    ++m_count;
    return {id, true};
}

bool VisitedNodes::contains(int id) const
{
    return !m_slots.empty() && m_slots[SlotOf(id)].owner == m_owner;
}

std::size_t VisitedNodes::SlotOf(int id) const
{
    // Fibonacci hashing spreads ids that follow one another; the probe then walks on to the id or a free slot.
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = static_cast<std::size_t>(static_cast<std::uint32_t>(id) * 0x9E3779B97F4A7C15ull >> 32) & mask;
    while (m_slots[slot].owner == m_owner && m_slots[slot].id != id)
        slot = (slot + 1) & mask;
    return slot;
}

void VisitedNodes::Grow()
{
    std::vector<Slot> old(std::max(kFirstSlotCount, m_slots.size() * 2));
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.owner == m_owner)
            m_slots[SlotOf(slot.id)] = slot;
}
