#include "qModelLoader.h"

#include "IModelService.h"
#include "platform/qDesktop.h"
#include "qCamera.h"
#include "qLogger.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qReporters.h"
#include "qScene.h"

#include <filesystem>

namespace
{

constexpr float kFailureToastSeconds = 4.0f;

/// The indices of the mesh's triangles, without those of its points and lines.
std::vector<unsigned int> TriangleIndices(const MeshData& mesh)
{
    if (mesh.faceSizes.empty())
        return mesh.indices;
    std::vector<unsigned int> triangles;
    auto face = mesh.indices.begin();
    for (const unsigned int size : mesh.faceSizes)
    {
        if (size == 3)
            triangles.insert(triangles.end(), face, face + size);
        face += size;
    }
    return triangles;
}

StaticMesh MergeTriangles(const std::vector<MeshData>& meshes)
{
    std::vector<qgeom::nsVertex> vertices;
    std::vector<unsigned int> indices;
    for (const MeshData& mesh : meshes)
    {
        const std::vector<unsigned int> triangles = TriangleIndices(mesh);
        for (const unsigned int index : triangles)
            indices.push_back(static_cast<unsigned int>(vertices.size()) + index);
        if (!triangles.empty())
            vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    }
    return {std::move(vertices), std::move(indices)};
}

void ReportFailure(const std::string& path)
{
    LOG.Error("[ModelLoader] Failed to load model: " + path, 0, "qModelLoader", __LINE__);
    if (g_ToastReporter)
        g_ToastReporter->Show("Failed to load model: " + std::filesystem::path(path).filename().string(),
                              kFailureToastSeconds);
}

} // namespace

ModelObject* ModelLoader::LoadFromFile(const std::string& path)
{
    std::string directory;
    std::string name;
    std::vector<MeshData> meshes;
    if (IModelService* service = GetGlobalModelService())
        meshes = service->LoadModel(path, directory, name);

    StaticMesh mesh = MergeTriangles(meshes);
    if (mesh.getIndices().empty())
    {
        ReportFailure(path);
        return nullptr;
    }

    ModelObject& object = g_scene.Add(name, std::move(mesh));
    if (const M_Material* material = meshes.front().material)
        object.materialIndex = materialManager.getMaterialIndex(material->name);
    camera.Frame(g_scene.GetBounds());
    return &object;
}

void ModelLoader::InlineLoad()
{
    if (const std::string path = OpenFileDialog({}, g_window); !path.empty())
        LoadFromFile(path);
}

void ModelLoader::InlineLoadMulti()
{
    for (const std::string& path : OpenFileDialogMulti({}, g_window))
        LoadFromFile(path);
}
