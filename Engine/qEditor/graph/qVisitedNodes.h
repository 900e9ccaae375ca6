#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// The ids of the nodes that a pass has met: a set of ints, hashed into one array.
///
/// A pass meets every node of a chain, so the set leaves its array to the next pass when it ends: a pass over a
/// graph of the same size as the one before allocates nothing. Each set marks its slots with a number of its own, so
/// what an earlier set left in them reads as free without being cleared.
class VisitedNodes
{
public:
    VisitedNodes();
    VisitedNodes(const VisitedNodes& other) = default;
    VisitedNodes& operator=(const VisitedNodes& other) = default;
    ~VisitedNodes()
    {
        if (!m_slots.empty())
            LeaveSlots();
    }

    /// Whether the id was new, in `.second`, as for a standard set.
    std::pair<int, bool> insert(int id)
    {
        // A set that is only read, as most are, takes no array at all.
        if (m_slots.empty())
            TakeSpareSlots();
        if (2 * (m_count + 1) > m_slots.size())
            Grow();
        Slot& slot = m_slots[SlotOf(id)];
        if (slot.owner == m_owner)
            return {id, false};
        slot = {m_owner, id};
        ++m_count;
        return {id, true};
    }

    bool contains(int id) const { return !m_slots.empty() && m_slots[SlotOf(id)].owner == m_owner; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    struct Slot
    {
        std::uint64_t owner = 0; ///< In use when it is `m_owner`.
        int id = 0;
    };

    std::size_t SlotOf(int id) const
    {
        // Fibonacci hashing spreads ids that follow one another; the probe then walks on to the id or a free slot.
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = static_cast<std::size_t>(static_cast<std::uint32_t>(id) * kFibonacci >> 32) & mask;
        while (m_slots[slot].owner == m_owner && m_slots[slot].id != id)
            slot = (slot + 1) & mask;
        return slot;
    }

    static constexpr std::uint64_t kFibonacci = 0x9E3779B97F4A7C15ull; ///< 2^64 divided by the golden ratio.

    void TakeSpareSlots();
    void Grow();
    void LeaveSlots();

    std::vector<Slot> m_slots; ///< A power of two of them, at most half in use.
    std::uint64_t m_owner;
    std::size_t m_count = 0;
};
