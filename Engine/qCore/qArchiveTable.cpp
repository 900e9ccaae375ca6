/*
 * Stores archive entries in one flat array and finds them by path through an open-addressing hash
 * table of indices. The constructor and Find both go through SlotOf, so a path is looked for along
 * the same slots in which it was placed. Entries are not removed after construction, so a probe
 * may stop at the first free slot.
 */
#include "qArchiveTable.h"

#include <bit>
#include <limits>

namespace
{
constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
}

// Three entries give bit_ceil(7) = 8 slots. The power of two lets SlotOf wrap with a mask, and the
// spare slots guarantee that its loop ends.
ArchiveTable::ArchiveTable(std::vector<ArchiveEntry> entries) : m_slots(std::bit_ceil(2 * entries.size() + 1), kFree)
{
    m_entries.reserve(entries.size());
    for (ArchiveEntry& entry : entries)
    {
        std::uint32_t& index = m_slots[SlotOf(entry.path)];
        if (index == kFree)
        {
            index = static_cast<std::uint32_t>(m_entries.size());
            m_entries.emplace_back();
        }
        // A repeated path lands here with its old index, so the later entry takes over the earlier
        // one's place.
        m_entries[index] = std::move(entry);
    }
}

const ArchiveEntry* ArchiveTable::Find(std::string_view path) const
{
    const std::uint32_t index = m_slots[SlotOf(path)];
    return index == kFree ? nullptr : &m_entries[index];
}

std::size_t ArchiveTable::SlotOf(std::string_view path) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(path)&mask;
    while (m_slots[slot] != kFree && m_entries[m_slots[slot]].path != path)
        slot = (slot + 1) & mask;
    return slot;
}
