/*
 * Imports a model file's bytes within this process: `ImportModel` has the shared scene reader
 * parse them, then copies each listed mesh into a `MeshData` that no longer depends on the scene.
 * The format hint and the material lookup are also public, so that another import route can choose
 * the same ones.
 */
#include "qModelImport.h"

#include "IMaterialService.h"
#include "qModelScene.h"
#include "qText.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace
{

constexpr std::array<std::string_view, 5> kFormats = {".stl", ".obj", ".ply", ".fbx", ".dae"};

MeshData ConvertMesh(const aiMesh& mesh)
{
    MeshData data;
    data.vertices.reserve(mesh.mNumVertices);
    for (unsigned int i = 0; i < mesh.mNumVertices; ++i)
        data.vertices.push_back(ConvertVertex(mesh, i));
    data.indices.resize(CountIndices(mesh));
    CopyIndices(mesh, data.indices.data());
    // Two faces with 6 indices give a count of 0 and no sizes; two with 5 give 2, one size for
    // each face.
    data.faceSizes.resize(CountFaceSizes(mesh, data.indices.size()));
    if (!data.faceSizes.empty())
        CopyFaceSizes(mesh, data.faceSizes.data());
    return data;
}

} // namespace

std::string ModelFormatHint(const std::string& extension)
{
    std::string hint = ToLower(extension);
    std::erase_if(hint, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
    // " .OBJ " has become .obj here and passes; .gltf is not listed and yields .stl.
    return std::ranges::count(kFormats, hint) > 0 ? hint : ".stl";
}

const M_Material* MeshMaterial(const IMaterialService* materials, int index)
{
    return materials ? materials->GetByIndex(index) : nullptr;
}

ModelImport ImportModel(std::vector<char> bytes, const std::string& extension, const IMaterialService* materials)
{
    // The importer owns the scene, so one that is local lets go of it as soon as it has been converted.
    Assimp::Importer importer;
    ModelImport result;
    const aiScene* scene = ReadModelScene(importer, bytes, ModelFormatHint(extension).c_str(), result.error);
    if (!scene)
        return result;

    result.succeeded = true;
    for (const auto& [mesh, nodeName] : ListSceneMeshes(*scene))
    {
        MeshData& data = result.meshes.emplace_back(ConvertMesh(*mesh));
        data.material = MeshMaterial(materials, static_cast<int>(mesh->mMaterialIndex));
        // Copied into a string, because the node's name goes when the importer does.
        data.name = nodeName;
    }
    return result;
}
