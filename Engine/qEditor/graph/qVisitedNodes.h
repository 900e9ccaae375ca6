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
    std::pair<int, bool> insert(int id);
    bool contains(int id) const;
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    struct Slot
    {
        std::uint64_t owner = 0; ///< In use when it is `m_owner`.
        int id = 0;
    };

    std::size_t SlotOf(int id) const;
    void Grow();
    void LeaveSlots();

    std::vector<Slot> m_slots; ///< A power of two of them, at most half in use.
    std::uint64_t m_owner;
    std::size_t m_count = 0;
};
