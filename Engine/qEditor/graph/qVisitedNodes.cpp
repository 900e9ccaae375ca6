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

void VisitedNodes::TakeSpareSlots()
{
    m_slots.swap(SpareSlots<Slot>());
}

void VisitedNodes::Grow()
{
    std::vector<Slot> old(std::max(kFirstSlotCount, m_slots.size() * 2));
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.owner == m_owner)
            m_slots[SlotOf(slot.id)] = slot;
}
