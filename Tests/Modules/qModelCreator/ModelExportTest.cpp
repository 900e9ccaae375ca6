/*
 * Checks export by loading the written files again with Assimp and comparing their bounds and
 * signed volume with the scene. The save command is driven through a fake file dialog, and its
 * outcome is read from the toasts. Failures must leave an existing file as it was.
 */
#include "ToolTest.h"
#include "qModelExport.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstdlib>
#include <span>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

struct SavedModel
{
    Bounds bounds;
    float volume = 0; ///< Negative when the triangles face inwards.
};

SavedModel Load(const std::string& path)
{
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path, aiProcess_Triangulate);
    EXPECT_TRUE(scene) << importer.GetErrorString();
    SavedModel model;
    // Reads the raw mesh vertices and ignores node transforms, so the exporter must have written
    // the placement into the vertices. A failed import gives an empty span and a model without
    // volume.
    for (const aiMesh* mesh : scene ? std::span(scene->mMeshes, scene->mNumMeshes) : std::span<aiMesh*>())
    {
        for (const aiFace& face : std::span(mesh->mFaces, mesh->mNumFaces))
        {
            glm::mat3 corners;
            for (int i = 0; i < 3; ++i)
            {
                const aiVector3D& corner = mesh->mVertices[face.mIndices[i]];
                model.bounds.Add(corners[i] = {corner.x, corner.y, corner.z});
            }
            // Each triangle spans a tetrahedron with the world origin, with a sign that follows
            // its winding. For a closed mesh the signed parts add up to the enclosed volume,
            // wherever it stands.
            model.volume += glm::determinant(corners) / 6;
        }
    }
    return model;
}

class ModelExport : public ToolTest
{
protected:
    /// Stands in for the user of the file dialog.
    void AnswerDialogWith(const std::string& path)
    {
        WriteTestFile(folder / "bin/zenity", "#!/bin/sh\necho '" + path + "'\n");
        std::filesystem::permissions(folder / "bin/zenity", std::filesystem::perms::owner_all);
        // PATH holds nothing but this folder, so no installed zenity can be started. Removing the
        // script later thus makes the dialog fail.
        setenv("PATH", (folder / "bin").c_str(), 1);
    }

    ModelObject& plain = AddCube({0, 0, 0});
    ModelObject& moved = AddCube({10, 0, 0});
};

TEST_F(ModelExport, EveryFormatLoadsAgainPlacedAndRightSideOut)
{
    // Mirroring reverses the winding of the triangles. Unless the export turns them back, the
    // second cube counts as -16 and not as 2 * 4 * 2 = 16.
    moved.setScale({-1, 2, 1});
    // The last name checks an upper-case ending and letters outside ASCII.
    for (const std::string name : {"a.stl", "a.obj", "a.ply", "a.fbx", "a.dae", "Модель.STL"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ExportObjects({&plain, &moved}, name));
        const SavedModel model = Load(name);
        EXPECT_THAT(model.bounds.min, IsNear(glm::vec3(-1, -2, -1), 1e-4f));
        EXPECT_THAT(model.bounds.max, IsNear(glm::vec3(11, 2, 1), 1e-4f));
        EXPECT_NEAR(model.volume, 8 + 16, 1e-3f);
    }
}

TEST_F(ModelExport, AFailureIsReportedAndLeavesTheOldFile)
{
    WriteTestFile("old.txt", "old");
    WriteTestFile("old.stl", "old");
    EXPECT_FALSE(ExportObjects({&plain}, "old.txt"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("must end in"));
    // The ending is valid here, so the refusal comes from the object having no triangles.
    EXPECT_FALSE(ExportObjects({&g_scene.Add("Empty", {})}, "old.stl"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("no triangles"));
    EXPECT_EQ(ReadTestFile("old.txt") + ReadTestFile("old.stl"), "oldold");

    AnswerDialogWith(folder / "missing/a.stl");
    SaveToFile();
    // A file without write permission cannot be replaced, even by the superuser.
    std::filesystem::permissions("old.stl", std::filesystem::perms::owner_read);
    AnswerDialogWith(std::filesystem::absolute("old.stl"));
    SaveToFile();
    std::filesystem::remove(folder / "bin/zenity");
    SaveToFile();
    EXPECT_THAT(toasts,
                ElementsAre("Cannot save a.stl: No such file or directory", "Cannot save old.stl: Permission denied",
                            "Cannot show the file dialog: Cannot start zenity: No such file or directory"));
    EXPECT_EQ(ReadTestFile("old.stl"), "old");
}

TEST_F(ModelExport, SavesTheSelectionOrElseEverythingVisible)
{
    AnswerDialogWith(folder / "a.stl");
    AddCube({-10, 0, 0}).visible = false;
    SaveToFile();
    // Two visible cubes of 8 make 16; the hidden one would raise it to 24.
    EXPECT_NEAR(Load(folder / "a.stl").volume, 16, 1e-3f);

    g_SelectionManager.Select(&moved);
    SaveToFile();
    // With a selection only that object is written, over the earlier file.
    EXPECT_EQ(Load(folder / "a.stl").bounds.Center(), glm::vec3(10, 0, 0));

    // Destroys the cubes, so plain and moved are dangling from here on.
    g_scene.Clear();
    SaveToFile();
    const std::string saved = "Saved " + std::filesystem::absolute(folder / "a.stl").string();
    EXPECT_THAT(toasts, ElementsAre(saved, saved, "There is no model to save"));
}

} // namespace
