/*
 * Collects path and content pairs in memory and lays them out as one archive. Files keep the order
 * in which they were added, and a path added twice gets two entries.
 */
#include "support/ArchiveBuilder.h"

#include "support/TempDir.h"

#include <cstdint>

namespace
{

// Five bytes of signature, two 4-byte fields and one 8-byte field: 5 + 4 + 4 + 8 = 21.
constexpr std::uint64_t kHeaderSize = 21;

std::string LittleEndian(std::uint64_t value, int byteCount)
{
    std::string bytes;
    for (int i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

} // namespace

ArchiveBuilder& ArchiveBuilder::Add(std::string path, std::string bytes)
{
    m_files.emplace_back(std::move(path), std::move(bytes));
    return *this;
}

ArchiveBuilder& ArchiveBuilder::AddFolder(const std::filesystem::path& folder)
{
    // The folder must come without a trailing slash, or parent_path would be the folder itself and
    // the stored paths would lose its name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file())
            Add(entry.path().lexically_relative(folder.parent_path()).string(), ReadTestFile(entry.path()));
    }
    return *this;
}

std::string ArchiveBuilder::Bytes() const
{
    std::string data;
    std::string table;
    for (const auto& [path, bytes] : m_files)
    {
        table += LittleEndian(path.size(), 2) + path;
        // Offsets count from the start of the archive, so this must come before the append:
        // contents of 3 and 5 bytes start at 21 and 24.
        table += LittleEndian(kHeaderSize + data.size(), 8) + LittleEndian(bytes.size(), 8);
        data += bytes;
    }
    const std::string header =
        "QRNDB" + LittleEndian(0, 4) + LittleEndian(m_files.size(), 4) + LittleEndian(kHeaderSize + data.size(), 8);
    return header + data + table;
}

std::string ArchiveBuilder::Write(const std::filesystem::path& path) const
{
    WriteTestFile(path, Bytes());
    return path.string();
}
