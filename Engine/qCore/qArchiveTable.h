#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A file of an archive, and where its bytes lie.
struct ArchiveEntry
{
    std::string path; ///< Normalised.
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

/// The entries of an archive by path, in two flat arrays. Reading files keeps the processor's caches cold, and a
/// lookup through the nodes of a `std::unordered_map` then takes as long as the read itself.
class ArchiveTable
{
public:
    ArchiveTable() : ArchiveTable(std::vector<ArchiveEntry>{}) {}

    /// Of two entries with one path the later wins.
    explicit ArchiveTable(std::vector<ArchiveEntry> entries);

    /// Null when there is none.
    const ArchiveEntry* Find(std::string_view path) const;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    /// The slot that holds `path`, or the free one where it belongs.
    std::size_t SlotOf(std::string_view path) const;

    std::vector<ArchiveEntry> m_entries;
    std::vector<std::uint32_t> m_slots; ///< Indices into `m_entries`, by hash with linear probing; never half full.
};
