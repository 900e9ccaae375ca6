#include "qModelImport.h"

#include "IMaterialService.h"
#include "qColladaGuard.h"
#include "qPlyGuard.h"
#include "qText.h"

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace
{

constexpr unsigned int kPostProcessing = aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices |
                                         aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_FlipUVs;

constexpr std::array<std::string_view, 5> kFormats = {".stl", ".obj", ".ply", ".fbx", ".dae"};

std::string FormatHint(const std::string& extension)
{
    std::string hint = ToLower(extension);
    std::erase_if(hint, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
    return std::ranges::count(kFormats, hint) > 0 ? hint : ".stl";
}

/// Why the importer must not see these bytes; empty when it may.
std::string Guard(std::vector<char>& bytes, const std::string& hint)
{
    if (hint == ".ply")
        return GuardPlyFile(bytes);
    return hint == ".dae" ? GuardColladaFile({bytes.data(), bytes.size()}) : "";
}

glm::vec3 ToGlm(const aiVector3D& vector)
{
    return {vector.x, vector.y, vector.z};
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

MeshData ConvertMesh(const aiMesh& mesh)
{
    MeshData data;
    data.vertices.reserve(mesh.mNumVertices);
    for (unsigned int i = 0; i < mesh.mNumVertices; ++i)
        data.vertices.push_back(ConvertVertex(mesh, i));

    data.indices.reserve(std::size_t{3} * mesh.mNumFaces);
    for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces))
        data.indices.insert(data.indices.end(), face.mIndices, face.mIndices + face.mNumIndices);
    if (data.indices.size() != std::size_t{3} * mesh.mNumFaces)
    {
        for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces))
            data.faceSizes.push_back(face.mNumIndices);
    }
    return data;
}

void CollectMeshes(const aiScene& scene, const aiNode& node, const IMaterialService* materials,
                   std::vector<MeshData>& meshes)
{
    for (const unsigned int meshIndex : std::span(node.mMeshes, node.mNumMeshes))
    {
        const aiMesh& mesh = *scene.mMeshes[meshIndex];
        MeshData& data = meshes.emplace_back(ConvertMesh(mesh));
        data.material = materials ? materials->GetByIndex(static_cast<int>(mesh.mMaterialIndex)) : nullptr;
        data.name = node.mName.C_Str();
    }
    for (const aiNode* child : std::span(node.mChildren, node.mNumChildren))
        CollectMeshes(scene, *child, materials, meshes);
}

} // namespace

ModelImport ImportModel(std::vector<char> bytes, const std::string& extension, const IMaterialService* materials)
{
    const std::string hint = FormatHint(extension);
    if (std::string fault = Guard(bytes, hint); !fault.empty())
        return {.error = std::move(fault)};

    // The importer owns the scene, so one that is local lets go of it as soon as it has been converted.
    Assimp::Importer importer;
    // We take no textures from a model, and Assimp 5.2 frees a damaged one twice.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_READ_TEXTURES, false);
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), kPostProcessing, hint.c_str());
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode)
        return {.error = importer.GetErrorString()};
    if (!scene->HasMeshes()) // The OBJ reader takes any text for a model.
        return {.error = "The file holds no mesh"};

    ModelImport result{.succeeded = true};
    CollectMeshes(*scene, *scene->mRootNode, materials, result.meshes);
    return result;
}
