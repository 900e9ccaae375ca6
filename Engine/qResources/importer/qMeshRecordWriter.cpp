/*
 * Writes a scene's meshes as one header followed by their records back to back, in two passes. The
 * first measures each record, and the total decides between a heap buffer and a mapping of the
 * file. The second fills whichever was chosen, through the same code. Both passes take their part
 * sizes from `MeshLayout`, so a part added to what is written must be added to its size too.
 */
#include "qMeshRecordWriter.h"

#include "qMeshRecords.h"
#include "qModelScene.h"

#include <assimp/scene.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace
{

/// A record's fixed part and the sizes of its padded parts.
struct MeshLayout
{
    MeshRecords::Mesh record;
    // Borrowed from the scene, which must outlive the layout.
    const aiMesh* mesh;

    std::uint64_t NamePart() const { return MeshRecords::Padded(record.nameSize); }
    std::uint64_t VertexPart() const { return MeshRecords::Padded(record.vertexCount * sizeof(qgeom::nsVertex)); }
    std::uint64_t IndexPart() const { return MeshRecords::Padded(record.indexCount * sizeof(unsigned int)); }
    std::uint64_t FaceSizePart() const { return MeshRecords::Padded(record.faceSizeCount * sizeof(unsigned int)); }
    std::uint64_t Size() const { return sizeof(record) + NamePart() + VertexPart() + IndexPart() + FaceSizePart(); }
};

std::vector<MeshLayout> LayOut(const std::vector<SceneMesh>& meshes)
{
    std::vector<MeshLayout> layouts;
    for (const auto& [mesh, nodeName] : meshes)
    {
        const std::size_t indexCount = CountIndices(*mesh);
        // The name's length leaves out its closing NUL, which is not written either: "Cube" counts
        // 4.
        const MeshRecords::Mesh record{std::strlen(nodeName), mesh->mNumVertices, indexCount,
                                       CountFaceSizes(*mesh, indexCount), static_cast<int>(mesh->mMaterialIndex)};
        layouts.push_back({record, mesh});
    }
    return layouts;
}

/// The writable mapping of a whole file.
class Mapping
{
public:
    Mapping(int descriptor, std::uint64_t size) : m_size(size)
    {
        // Gives the empty file its full length, since a store to a page past a file's end raises
        // SIGBUS. It fails beyond the process's file size limit, which `Import` lifts beforehand.
        if (ftruncate(descriptor, static_cast<off_t>(size)) != 0)
            return;
        void* bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
        m_bytes = bytes == MAP_FAILED ? nullptr : static_cast<char*>(bytes);
    }
    ~Mapping()
    {
        // The mapping is shared, so what was written stays in the file. The descriptor remains the
        // caller's.
        if (m_bytes)
            munmap(m_bytes, m_size);
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    char* Bytes() const { return m_bytes; }

private:
    char* m_bytes = nullptr;
    std::uint64_t m_size;
};

/// Records up to this size are put together in the heap and written at once: mapping the file would cost a small
/// model more than its import.
constexpr std::uint64_t kWrittenAtOnce = MeshRecords::kSmallRecords;

template <typename T>
T* As(char* bytes)
{
    return reinterpret_cast<T*>(bytes);
}

char* WriteMesh(const MeshLayout& layout, const char* nodeName, char* out)
{
    std::memcpy(out, &layout.record, sizeof(layout.record));
    out += sizeof(layout.record);
    std::memcpy(out, nodeName, layout.record.nameSize);
    // Steps by the padded size, not by `nameSize`, to land where `Size` counted the vertices.
    out += layout.NamePart();

    qgeom::nsVertex* vertices = As<qgeom::nsVertex>(out);
    for (unsigned int i = 0; i < layout.mesh->mNumVertices; ++i)
        std::construct_at(vertices + i, ConvertVertex(*layout.mesh, i));
    out += layout.VertexPart();
    CopyIndices(*layout.mesh, As<unsigned int>(out));
    out += layout.IndexPart();
    if (layout.record.faceSizeCount > 0)
        CopyFaceSizes(*layout.mesh, As<unsigned int>(out));
    // The end of this record is where the next one starts.
    return out + layout.FaceSizePart();
}

} // namespace

std::optional<std::uint64_t> WriteMeshRecords(const aiScene& scene, const OpenFile& records)
{
    const std::vector<SceneMesh> meshes = ListSceneMeshes(scene);
    const std::vector<MeshLayout> layouts = LayOut(meshes);
    // A scene without meshes still yields a header, so the size is never 0.
    std::uint64_t size = sizeof(MeshRecords::Header);
    for (const MeshLayout& layout : layouts)
        size += layout.Size();
    const auto fill = [&](char* bytes) {
        const MeshRecords::Header header{.meshCount = meshes.size()};
        std::memcpy(bytes, &header, sizeof(header));
        char* out = bytes + sizeof(header);
        for (std::size_t i = 0; i < meshes.size(); ++i)
            out = WriteMesh(layouts[i], meshes[i].nodeName, out);
    };

    if (size <= kWrittenAtOnce)
    {
        // Starts zeroed, as does a file that `ftruncate` extends, so the padding between parts
        // reads as zeros either way.
        std::vector<char> bytes(size);
        fill(bytes.data());
        return records.Write({bytes.data(), bytes.size()}) ? std::optional(size) : std::nullopt;
    }
    const Mapping mapping(records.Descriptor(), size);
    // `Import` reports an empty result as `kOutOfMemory`.
    if (!mapping.Bytes())
        return std::nullopt;
    fill(mapping.Bytes());
    return size;
}
