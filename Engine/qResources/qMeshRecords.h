#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// What an import hands back to the model service, in a file in memory that both map. Both are built from one tree for
/// one machine, so numbers are in the machine's own order.
///
/// The file is a `Header`, then for each mesh a `Mesh` followed by the node's name, the vertices (`qgeom::nsVertex` as
/// it lies in memory), the indices and the face sizes (unsigned 32-bit), each part padded to `kAlignment` bytes. When
/// the import fails, the file holds the importer's reason as plain text instead.
namespace MeshRecords
{

constexpr std::array<char, 8> kMagic = {'Q', 'M', 'E', 'S', 'H', 'E', 'S', '1'};
constexpr std::size_t kAlignment = 8;

struct Header
{
    std::array<char, 8> magic = kMagic;
    std::uint64_t meshCount = 0;
};

struct Mesh
{
    std::uint64_t nameSize = 0;
    std::uint64_t vertexCount = 0;
    std::uint64_t indexCount = 0;
    std::uint64_t faceSizeCount = 0;
    std::int64_t materialIndex = 0;
};

constexpr std::uint64_t Padded(std::uint64_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

/// How an import ends, and how the import server ends.
enum Exit : int
{
    kImported = 0,
    kImportFailed = 1, ///< The file holds the importer's reason.
    kOutOfMemory = 2,
    kMisused = 3, ///< It was started with the wrong arguments or descriptors, or its parent was gone.
};

/// Records up to this size are read and written as a whole, rather than mapped.
constexpr std::uint64_t kSmallRecords = std::uint64_t{64} << 10;

/// The descriptor of an import that receives the records. Its standard input is the model file, and its standard
/// output and error both go to one file in memory.
constexpr int kRecordsDescriptor = 3;

} // namespace MeshRecords
