#pragma once

#include "platform/qOpenFile.h"
#include "qArchiveTable.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct ArchiveError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// An open ".qdata" file and its table. Reads share no file position, so any number of threads may read at once.
///
/// The format, little-endian and without padding:
///
///     header   "QRNDB", u32 reserved, u32 file count, u64 offset of the table
///     table    for each file: u16 path length, the path, u64 offset of its bytes, u64 their number
class MountedArchive
{
public:
    /// Throws `ArchiveError` when the file is missing or its header or table is broken.
    explicit MountedArchive(const std::string& path);

    const ArchiveTable& Entries() const { return m_entries; }

    /// False when the entry does not lie within the archive; nothing is allocated for it then.
    bool Read(const ArchiveEntry& entry, std::vector<char>& out) const;

private:
    OpenFile m_file;
    std::uint64_t m_size;
    ArchiveTable m_entries;
};
