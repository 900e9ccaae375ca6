#include "qModelLoader.h"

#include "IMaterialService.h"
#include "IModelService.h"
#include "platform/qDesktop.h"
#include "qCamera.h"
#include "qLogger.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qReporters.h"
#include "qScene.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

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

void ShowFailure(const std::string& text)
{
    if (g_ToastReporter)
        g_ToastReporter->Show(text, kFailureToastSeconds);
}

/// Why a file gave no triangles, as far as the disk can tell.
std::string WhyUnread(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return error.message();
    if (size == 0)
        return "the file is empty";
    if (std::ifstream file(path, std::ios::binary); !file || file.peek() == std::ifstream::traits_type::eof())
        return std::generic_category().message(errno);
    return "it holds no model that can be read, or no triangles";
}

void ReportFailure(const std::string& path)
{
    LOG.Error("[ModelLoader] Failed to load model: " + path, 0, "qModelLoader", __LINE__);
    ShowFailure("Failed to load model " + std::filesystem::path(path).filename().string() + ": " + WhyUnread(path));
}

void ReportDialogProblem(const std::string& problem)
{
    if (!problem.empty())
        ShowFailure("Cannot show the file dialog: " + problem);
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
    // The loader thread may be overwriting the record right now, so its name is read under the service's lock.
    const IMaterialService* materials = GetGlobalMaterialService();
    if (const M_Material* material = meshes.front().material; material && materials)
        object.materialIndex = materialManager.getMaterialIndex(materials->GetNameOf(*material));
    camera.Frame(g_scene.GetBounds());
    return &object;
}

void ModelLoader::InlineLoad()
{
    std::string problem;
    if (const std::string path = OpenFileDialog({}, g_window, &problem); !path.empty())
        LoadFromFile(path);
    ReportDialogProblem(problem);
}

void ModelLoader::InlineLoadMulti()
{
    std::string problem;
    for (const std::string& path : OpenFileDialogMulti({}, g_window, &problem))
        LoadFromFile(path);
    ReportDialogProblem(problem);
}
