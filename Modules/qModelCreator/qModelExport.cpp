/*
 * Saves models by building an Assimp scene, exporting it to memory and then replacing the target
 * file. `SaveToFile` chooses the objects and asks for a path; `ExportObjects` takes both from its
 * caller. Both go through `ExportObjectsOrSayWhy`, which logs what `TryExport` reports. Failure
 * travels as a text, and an empty text means success.
 */
#include "qModelExport.h"

#include "platform/qDesktop.h"
#include "platform/qFiles.h"
#include "qModelCreatorReporters.h"
#include "qModelGeometryAccess.h"
#include "qScene.h"
#include "qSelectionManager.h"
#include "qText.h"

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace
{

struct ExportFormat
{
    std::string_view extension;
    const char* exporterId;
};

/// Each of these writes a single file, which is what lets a save be all or nothing. FBX is written as text,
/// because the binary exporter writes wrong offsets when it writes to memory.
constexpr ExportFormat kFormats[] = {
    {".stl", "stlb"}, {".obj", "objnomtl"}, {".ply", "ply"}, {".fbx", "fbxa"}, {".dae", "collada"},
};

aiVector3D ToAssimp(const glm::vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

// Assimp's records own the arrays that are hung on them.

void CopyVertices(const ModelGeometryAccess& geometry, aiMesh& mesh)
{
    // One placer serves the whole mesh, as making it inverts a matrix. Vertices are stored in
    // world space, so the scene's nodes need no transforms of their own.
    const VertexPlacer placer(geometry.modelMatrix);
    mesh.mNumVertices = static_cast<unsigned int>(geometry.vertices->size());
    mesh.mVertices = new aiVector3D[mesh.mNumVertices];
    mesh.mNormals = new aiVector3D[mesh.mNumVertices];
    for (unsigned int i = 0; i < mesh.mNumVertices; ++i)
    {
        mesh.mVertices[i] = ToAssimp(placer.Position((*geometry.vertices)[i]));
        mesh.mNormals[i] = ToAssimp(placer.Normal((*geometry.vertices)[i]));
    }
}

void CopyTriangles(const ModelGeometryAccess& geometry, aiMesh& mesh)
{
    // A mirroring scale would turn the triangles inside out.
    const bool mirrored = glm::determinant(geometry.modelMatrix) < 0.0f;
    mesh.mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    // Whole triangles only: 7 indices give 2 faces and the last index is dropped.
    mesh.mNumFaces = static_cast<unsigned int>(geometry.indices->size() / 3);
    mesh.mFaces = new aiFace[mesh.mNumFaces];
    for (std::size_t i = 0; i < mesh.mNumFaces; ++i)
    {
        const unsigned int* corners = &(*geometry.indices)[3 * i];
        aiFace& face = mesh.mFaces[i];
        face.mNumIndices = 3;
        // Swapping two corners reverses the winding: corners 5, 6, 7 are written as 5, 7, 6 when
        // mirrored.
        face.mIndices = new unsigned int[3]{corners[0], corners[mirrored ? 2 : 1], corners[mirrored ? 1 : 2]};
    }
}

std::unique_ptr<aiScene> BuildScene(const std::vector<ModelGeometryAccess>& meshes)
{
    auto scene = std::make_unique<aiScene>();
    // An array of one, because the scene frees it with `delete[]`. The meshes keep their default
    // material index 0, which needs this entry to exist.
    scene->mMaterials = new aiMaterial* [1] { new aiMaterial };
    scene->mNumMaterials = 1;
    scene->mRootNode = new aiNode("Model");

    scene->mMeshes = new aiMesh*[meshes.size()];
    for (const ModelGeometryAccess& geometry : meshes)
    {
        // Counts from 0 while the names count from 1, so mesh 0 hangs on the node "Object1".
        const unsigned int index = scene->mNumMeshes++;
        aiNode* node = new aiNode("Object" + std::to_string(index + 1));
        node->mMeshes = new unsigned int[1]{index};
        node->mNumMeshes = 1;
        // The root copies the pointer and owns the node from here on, so the local variable may
        // go.
        scene->mRootNode->addChildren(1, &node);

        aiMesh& mesh = *(scene->mMeshes[index] = new aiMesh);
        CopyVertices(geometry, mesh);
        CopyTriangles(geometry, mesh);
    }
    return scene;
}

/// Why the export failed, or an empty text.
std::string TryExport(const std::vector<ModelObject*>& objects, const std::filesystem::path& path)
{
    // The extension is lowered first, so "Model.STL" matches ".stl".
    const auto format = std::ranges::find(kFormats, ToLower(path.extension().string()), &ExportFormat::extension);
    if (format == std::end(kFormats))
        return "the name must end in .stl, .obj, .ply, .fbx or .dae";

    std::vector<ModelGeometryAccess> meshes;
    for (ModelObject* object : objects)
    {
        // An object without vertices or indices is left out silently; the export fails only if
        // none remains.
        if (const ModelGeometryAccess geometry = GetMeshData(object); geometry.IsComplete())
            meshes.push_back(geometry);
    }
    if (meshes.empty())
        return "there are no triangles to save";

    Assimp::Exporter exporter;
    // The blob belongs to `exporter`, which must therefore live until the file is written. The
    // temporary scene is needed only during this call.
    const aiExportDataBlob* blob = exporter.ExportToBlob(BuildScene(meshes).get(), format->exporterId);
    if (!blob)
        return std::string("the exporter failed: ") + exporter.GetErrorString();

    std::string reason;
    // The disk is first touched here, after the whole export has succeeded in memory.
    return ReplaceFile(path, {static_cast<const char*>(blob->data), blob->size}, &reason) ? "" : reason;
}

std::vector<ModelObject*> ObjectsToSave()
{
    // A selected object is saved even if it is hidden; visibility counts only when nothing is
    // selected.
    std::vector<ModelObject*> objects = g_SelectionManager.SelectedObjects();
    if (!objects.empty())
        return objects;
    for (const auto& object : g_scene.GetObjects())
    {
        if (object->visible)
            objects.push_back(object.get());
    }
    return objects;
}

std::string ExportObjectsOrSayWhy(const std::vector<ModelObject*>& objects, const std::filesystem::path& path)
{
    std::string problem = TryExport(objects, path);
    if (!problem.empty())
        std::cerr << "[SaveToFile] Cannot save " << EscapeControlCharacters(path.string()) << ": "
                  << EscapeControlCharacters(problem) << '\n';
    return problem;
}

} // namespace

bool ExportObjects(const std::vector<ModelObject*>& objects, const std::filesystem::path& path)
{
    return ExportObjectsOrSayWhy(objects, path).empty();
}

void SaveToFile()
{
    const std::vector<ModelObject*> objects = ObjectsToSave();
    if (objects.empty())
    {
        ShowToolNotice("There is no model to save");
        return;
    }
    std::string problem;
    // With several objects, the first one's name is suggested.
    const std::string path = SaveFileDialog("stl", FileStem(objects.front()->getName()) + ".stl", nullptr, &problem);
    if (path.empty())
    {
        // An empty path without a problem text ends quietly, with no toast.
        if (!problem.empty())
            ShowToolNotice("Cannot show the file dialog: " + problem);
        return;
    }
    problem = ExportObjectsOrSayWhy(objects, path);
    std::error_code error;
    // The toast shows the full path, or the path as given if it cannot be made absolute.
    const std::filesystem::path where = std::filesystem::absolute(path, error);
    ShowToolNotice(problem.empty() ? "Saved " + (error ? path : where.string())
                                   : "Cannot save " + FileNamePart(path) + ": " + problem);
}
