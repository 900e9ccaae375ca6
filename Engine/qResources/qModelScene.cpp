#include "qModelScene.h"

#include "platform/qOpenFile.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/IOStream.hpp>
#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

namespace
{

/// Some readers fail without a word, such as the COLLADA reader on a file of cameras or lights alone.
constexpr const char* kNoReason = "the importer gave no reason";

constexpr unsigned int kPostProcessing = aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices |
                                         aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_FlipUVs;

/// The importer takes a line feed that starts the binary data of a PLY file for the second half of the header's line
/// end, unless that has two halves already, and then misreads every value after it. So the line end gets its first
/// half. This mends sound files; it guards against nothing.
void MendPlyDataLineFeed(std::vector<char>& bytes)
{
    constexpr std::string_view kEnd = "end_header";
    const std::string_view text(bytes.data(), bytes.size());
    const std::size_t end = text.find(kEnd);
    if (end == std::string_view::npos || end == 0 || (text[end - 1] != '\n' && text[end - 1] != '\r'))
        return;
    const std::string_view header = text.substr(0, end);
    if (header.find("format binary") == std::string_view::npos || text.substr(end + kEnd.size(), 2) != "\n\n")
        return;
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(end + kEnd.size()), '\r');
}

/// A file that a model names, read through our own descriptor.
class RegularFileStream final : public Assimp::IOStream
{
public:
    explicit RegularFileStream(OpenFile file) : m_file(std::move(file)), m_size(m_file.Size()) {}

    std::size_t Read(void* buffer, std::size_t size, std::size_t count) override
    {
        if (size == 0 || m_position >= m_size)
            return 0;
        const std::size_t whole = std::min<std::uint64_t>(count, (m_size - m_position) / size);
        if (!m_file.ReadAt(m_position, {static_cast<char*>(buffer), whole * size}))
            return 0;
        m_position += whole * size;
        return whole;
    }

    std::size_t Write(const void* /*buffer*/, std::size_t /*size*/, std::size_t /*count*/) override { return 0; }

    aiReturn Seek(std::size_t offset, aiOrigin origin) override
    {
        const std::uint64_t base = origin == aiOrigin_SET ? 0 : origin == aiOrigin_CUR ? m_position : m_size;
        if (base + offset > m_size)
            return aiReturn_FAILURE;
        m_position = base + offset;
        return aiReturn_SUCCESS;
    }

    std::size_t Tell() const override { return m_position; }
    std::size_t FileSize() const override { return m_size; }
    void Flush() override {}

private:
    OpenFile m_file;
    std::uint64_t m_size;
    std::uint64_t m_position = 0;
};

/// What the importer may open besides the model itself: regular files, for reading. A material library, texture or
/// external reference that names a pipe, a device or a folder is refused at once, where opening it would block the
/// importer or act on the device.
class RegularFilesOnly final : public Assimp::DefaultIOSystem
{
public:
    /// The default one opens the file to tell, and blocks on a pipe.
    bool Exists(const char* path) const override { return OpenFile::ForReading(path).IsOpen(); }

    Assimp::IOStream* Open(const char* path, const char* mode) override
    {
        if (std::strpbrk(mode, "wa+"))
            return nullptr;
        OpenFile file = OpenFile::ForReading(path);
        return file.IsOpen() ? new RegularFileStream(std::move(file)) : nullptr;
    }
};

void ListNodeMeshes(const aiScene& scene, const aiNode& node, std::vector<SceneMesh>& meshes)
{
    for (const unsigned int meshIndex : std::span(node.mMeshes, node.mNumMeshes))
        meshes.push_back({scene.mMeshes[meshIndex], node.mName.C_Str()});
    for (const aiNode* child : std::span(node.mChildren, node.mNumChildren))
        ListNodeMeshes(scene, *child, meshes);
}

glm::vec3 ToGlm(const aiVector3D& vector)
{
    return {vector.x, vector.y, vector.z};
}

std::span<const aiFace> Faces(const aiMesh& mesh)
{
    return {mesh.mFaces, mesh.mNumFaces};
}

} // namespace

const aiScene* ReadModelScene(Assimp::Importer& importer, std::vector<char>& bytes, const char* hint,
                              std::string& error)
{
    if (std::string_view(hint) == ".ply")
        MendPlyDataLineFeed(bytes);
    // We take no textures from a model.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_READ_TEXTURES, false);
    importer.SetIOHandler(new RegularFilesOnly);
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), kPostProcessing, hint);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode)
    {
        error = importer.GetErrorString();
        if (error.empty())
            error = kNoReason;
        return nullptr;
    }
    if (!scene->HasMeshes()) // The OBJ reader takes any text for a model.
    {
        error = "The file holds no mesh";
        return nullptr;
    }
    return scene;
}

std::vector<SceneMesh> ListSceneMeshes(const aiScene& scene)
{
    std::vector<SceneMesh> meshes;
    ListNodeMeshes(scene, *scene.mRootNode, meshes);
    return meshes;
}

qgeom::nsVertex ConvertVertex(const aiMesh& mesh, unsigned int i)
{
    qgeom::nsVertex vertex;
    vertex.position = ToGlm(mesh.mVertices[i]);
    if (mesh.mNormals)
        vertex.normal = ToGlm(mesh.mNormals[i]);
    if (mesh.mTangents)
        vertex.tangent = ToGlm(mesh.mTangents[i]);
    if (mesh.mBitangents)
        vertex.bitangent = ToGlm(mesh.mBitangents[i]);
    if (mesh.mTextureCoords[0])
        vertex.texCoord = glm::vec2(ToGlm(mesh.mTextureCoords[0][i]));
    return vertex;
}

std::size_t CountIndices(const aiMesh& mesh)
{
    std::size_t count = 0;
    for (const aiFace& face : Faces(mesh))
        count += face.mNumIndices;
    return count;
}

void CopyIndices(const aiMesh& mesh, unsigned int* indices)
{
    for (const aiFace& face : Faces(mesh))
        indices = std::copy_n(face.mIndices, face.mNumIndices, indices);
}

std::size_t CountFaceSizes(const aiMesh& mesh, std::size_t indexCount)
{
    return indexCount == std::size_t{3} * mesh.mNumFaces ? 0 : mesh.mNumFaces;
}

void CopyFaceSizes(const aiMesh& mesh, unsigned int* faceSizes)
{
    for (const aiFace& face : Faces(mesh))
        *faceSizes++ = face.mNumIndices;
}
