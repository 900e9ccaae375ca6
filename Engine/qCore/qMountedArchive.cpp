/*
 * Opens an archive by checking its signature, reading the header behind it and following the
 * header's offset to the table. Each step reads through a `FieldReader`, which turns a short file
 * into an `ArchiveError`, so a constructed archive has a complete table. Where the entries' bytes
 * lie is checked only when one is read.
 */
#include "qMountedArchive.h"

#include "qArchivePath.h"

#include <array>
#include <bit>

namespace
{
static_assert(std::endian::native == std::endian::little, "Archive fields are read as they are stored");

constexpr std::string_view kMagic = "QRNDB";

// Its 16 bytes follow the five of the signature directly, so it occupies bytes 5 to 20 of the
// file. The order of the fields is the stored order.
struct ArchiveHeader
{
    std::uint32_t reserved = 0;
    std::uint32_t fileCount = 0;
    std::uint64_t tableOffset = 0;
};

/// Reads consecutive fields, and throws the given message for one that the file does not hold.
class FieldReader
{
public:
    FieldReader(const OpenFile& file, std::uint64_t offset) : m_file(file), m_offset(offset) {}

    template <typename Field>
    Field Read(const char* failure)
    {
        // The bytes are copied straight over the object, so padding would shift each field behind
        // it.
        static_assert(std::has_unique_object_representations_v<Field>, "A stored record has no padding");
        Field field{};
        Fill({reinterpret_cast<char*>(&field), sizeof field}, failure);
        return field;
    }

    std::string ReadText(std::size_t length, const char* failure)
    {
        std::string text(length, '\0');
        Fill(text, failure);
        return text;
    }

private:
    void Fill(std::span<char> bytes, const char* failure)
    {
        if (!m_file.ReadAt(m_offset, bytes))
            throw ArchiveError(failure);
        m_offset += bytes.size();
    }

    // Only borrowed: the file must outlive the reader.
    const OpenFile& m_file;
    std::uint64_t m_offset;
};

ArchiveHeader ReadHeader(const OpenFile& file, const std::string& path)
{
    const std::string badSignature = "Invalid archive signature: " + path;
    FieldReader reader(file, 0);
    if (reader.ReadText(kMagic.size(), badSignature.c_str()) != kMagic)
        throw ArchiveError(badSignature);
    return reader.Read<ArchiveHeader>("Failed to read archive header.");
}

ArchiveTable ReadTable(const OpenFile& file, const ArchiveHeader& header)
{
    constexpr const char* kBadPath = "Failed to read path.";
    FieldReader reader(file, header.tableOffset);
    std::vector<ArchiveEntry> entries; // The count is not to be trusted, so nothing is reserved.
    for (std::uint32_t i = 0; i < header.fileCount; ++i)
    {
        // An entry with a path of 3 bytes takes 2 + 3 + 16 = 21 bytes, and the next one starts
        // right after it.
        const auto pathLength = reader.Read<std::uint16_t>("Failed to read path length.");
        std::optional<std::string> path = ToArchivePath(reader.ReadText(pathLength, kBadPath));
        // One unacceptable path rejects the whole archive.
        if (!path)
            throw ArchiveError(kBadPath);
        const auto [offset, size] = reader.Read<std::array<std::uint64_t, 2>>("Failed to read file entry.");
        entries.push_back({std::move(*path), offset, size});
    }
    return ArchiveTable(std::move(entries));
}
} // namespace

MountedArchive::MountedArchive(const std::string& path)
    : m_file(OpenFile::ForReading(path.c_str())), m_size(m_file.Size())
{
    if (!m_file.IsOpen())
        throw ArchiveError("Cannot open archive: " + path);
    m_entries = ReadTable(m_file, ReadHeader(m_file, path));
}

bool MountedArchive::Read(const ArchiveEntry& entry, std::vector<char>& out) const
{
    // Subtracts because `offset + size` could wrap round. In an archive of 100 bytes, offset 90
    // with size 20 fails, as 20 exceeds the 10 left. The first test keeps the subtraction itself
    // from wrapping.
    if (entry.offset > m_size || entry.size > m_size - entry.offset)
        return false;
    out.resize(entry.size);
    return m_file.ReadAt(entry.offset, out);
}
