// The model service imports in a process of its own: whatever a file does to the importer, the service goes on.

#include "ResourceTest.h"
#include "platform/qOpenFile.h"
#include "platform/qSpawnedProcess.h"
#include "qImportProcess.h"
#include "qMaterialServiceImpl.h"
#include "qMeshRecords.h"
#include "qModelImport.h"
#include "qModelServiceImpl.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>

using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace
{

/// Far below the defaults, so that a file that runs away costs the test little. The test models need a fraction.
const ImportLimits kTestLimits{std::uint64_t{1} << 30, std::chrono::minutes(1)};

/// For damaged files, many of which keep the importer busy for good: taking too long is one more way to fail.
const ImportLimits kDamagedFileLimits{kTestLimits.memoryBytes, std::chrono::seconds(1)};

/// A text PLY file of one triangle.
const std::string kTrianglePly = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                 "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                                 "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n";

std::string Inserted(std::string text, const std::string& after, const std::string& insert)
{
    return text.insert(text.find(after) + after.size(), insert);
}

std::string Replaced(std::string text, const std::string& part, const std::string& replacement)
{
    return text.replace(text.find(part), part.size(), replacement);
}

/// The import programs that this process runs now, with the process group of each.
std::vector<std::pair<pid_t, pid_t>> RunningImportGroups()
{
    std::vector<std::pair<pid_t, pid_t>> imports;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc"))
    {
        std::ifstream stat(process.path() / "stat");
        std::string name, state;
        pid_t id = 0, parent = 0, group = 0;
        if (stat >> id >> name >> state >> parent >> group && parent == getpid() && name == "(quarn-import)")
            imports.emplace_back(id, group);
    }
    return imports;
}

int RunningImports()
{
    return static_cast<int>(RunningImportGroups().size());
}

class ImportProcess : public FilesTest
{
protected:
    ImportProcess() { service.SetImportLimits(kTestLimits); }

    std::vector<MeshData> Load(const std::string& path)
    {
        std::string directory, baseName;
        return service.LoadModel(path, directory, baseName);
    }

    /// Whether a file fails cleanly, or gives meshes that name only vertices they have.
    void ExpectFailureOrSoundMeshes(const std::string& path)
    {
        const std::vector<MeshData> meshes = Load(path);
        const std::string err = output.TakeErr();
        if (meshes.empty())
        {
            EXPECT_THAT(err, HasSubstr("[ModelService] Assimp error: ")) << path;
        }
        for (const MeshData& mesh : meshes)
            EXPECT_THAT(mesh.indices, Each(Lt(mesh.vertices.size())));
    }

    MaterialServiceImpl materials{nullptr};
    ModelServiceImpl service{&materials};
};

} // namespace

TEST_F(ImportProcess, AFileThatBreaksTheImporterFailsWithWhatHappenedAndTheNextFileLoads)
{
    const std::string cubeBinary = Sample("PLY/cube_binary.ply");
    const struct
    {
        const char* file;
        std::string bytes;
        ImportLimits limits;
        const char* cause;
    } cases[] = {
        {"abort.ply", Inserted(kTrianglePly, "end_header\n0", "\0"s), kTestLimits,
         "the importer stopped on signal 6 (Aborted): ai_assert failure in"},
        {"loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"), kDamagedFileLimits,
         "the importer took longer than 1 second"},
        {"huge.ply", Replaced(Replaced(kTrianglePly, "3 0 1 2", "-8 0 1 2"), "uchar int", "int int"), kTestLimits,
         "the importer ran out of memory (1024 MiB)"},
        {"cut.ply", cubeBinary.substr(0, cubeBinary.size() - 37), kTestLimits,
         "the importer stopped on signal 11 (Segmentation fault)"},
    };
    WriteTestFile("good.ply", kTrianglePly);
    for (const auto& [file, bytes, limits, cause] : cases)
    {
        WriteTestFile(file, bytes);
        service.SetImportLimits(limits);
        EXPECT_THAT(Load(file), IsEmpty()) << file;
        EXPECT_THAT(output.TakeErr(), HasSubstr("[ModelService] Assimp error: "s + cause)) << file;

        service.SetImportLimits(kTestLimits);
        const std::string next = file + ".next.ply"s;
        fs::copy_file("good.ply", next);
        EXPECT_THAT(Load(next), ElementsAre(Field(&MeshData::indices, ElementsAre(0, 1, 2)))) << file;
    }
    EXPECT_EQ(RunningImports(), 0);
}

TEST_F(ImportProcess, TheLoaderThreadMarksAFileThatKillsTheImporterReadyAndGoesOn)
{
    WriteTestFile("abort.ply", Inserted(kTrianglePly, "end_header\n0", "\0"s));
    WriteTestFile("good.stl", SheetStlBytes(2, 2));
    service.LoadModelAsync("abort.ply");
    service.LoadModelAsync("good.stl");
    service.StartAsyncWorker();
    ASSERT_TRUE(Eventually([&] { return service.IsModelReady("good.stl"); }));
    EXPECT_TRUE(service.IsModelReady("abort.ply"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("stopped on signal 6"));
    fs::remove("good.stl");
    EXPECT_THAT(Load("good.stl"), SizeIs(1));
}

TEST_F(ImportProcess, TheImportersMeshesMatchAnImportInThisProcess)
{
    for (const std::string file :
         {"STL/Spider_binary.stl", "OBJ/spider.obj", "OBJ/concave_polygon.obj", "PLY/Wuson.ply", "PLY/cube_uv.ply",
          "FBX/cubes_with_names.fbx", "Collada/duck.dae", "Collada/teapots.DAE"})
    {
        const std::string bytes = Sample(file);
        const std::string extension = file.substr(file.rfind('.'));
        const ModelImport here = ImportModel({bytes.begin(), bytes.end()}, extension, &materials);
        ASSERT_TRUE(here.succeeded) << file << ": " << here.error;

        const std::string path = "model" + std::to_string(std::hash<std::string>()(file)) + extension;
        WriteTestFile(path, bytes);
        const std::vector<MeshData> there = Load(path);
        ASSERT_EQ(there.size(), here.meshes.size()) << file;
        for (std::size_t i = 0; i < there.size(); ++i)
        {
            SCOPED_TRACE(file + " mesh " + std::to_string(i));
            EXPECT_EQ(there[i].name, here.meshes[i].name);
            EXPECT_EQ(there[i].material, here.meshes[i].material);
            EXPECT_EQ(there[i].faceSizes, here.meshes[i].faceSizes);
            // Byte for byte, since a tangent of a degenerate face is not a number.
            ASSERT_EQ(there[i].vertices.size(), here.meshes[i].vertices.size());
            EXPECT_EQ(std::memcmp(there[i].vertices.data(), here.meshes[i].vertices.data(),
                                  there[i].vertices.size() * sizeof(qgeom::nsVertex)),
                      0);
            EXPECT_TRUE(there[i].indices == here.meshes[i].indices);
        }
    }
}

// The importer makes up the three missing vertices from whatever memory follows the file, so they are not compared.
TEST_F(ImportProcess, APlyFileThatDeclaresMoreVerticesThanItHoldsLoadsAsTheImporterReadsIt)
{
    WriteTestFile("pond.0.ply", Sample("PLY/pond.0.ply"));
    EXPECT_THAT(Load("pond.0.ply"), SizeIs(1));
}

TEST_F(ImportProcess, ClosingEndsAnImportThatWouldNeverFinish)
{
    WriteTestFile("loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"));
    auto closing = std::make_unique<ModelServiceImpl>(nullptr);
    closing->LoadModelAsync("loop.ply");
    closing->StartAsyncWorker();
    ASSERT_TRUE(Eventually([] { return RunningImports() == 1; }));

    // The default limit is minutes long, and the test program's own limit ends it sooner than that.
    closing.reset();
    EXPECT_EQ(RunningImports(), 0);
    EXPECT_THAT(output.TakeErr(), Not(HasSubstr("loop.ply")));
}

// The terminal's interrupt key signals the editor's process group; the editor ends its imports itself, and an
// import that the key had ended would be reported as a damaged file.
TEST_F(ImportProcess, AnImportIsAProcessGroupOfItsOwn)
{
    WriteTestFile("loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"));
    service.LoadModelAsync("loop.ply");
    service.StartAsyncWorker();
    ASSERT_TRUE(Eventually([] { return RunningImports() == 1; }));
    const auto [id, group] = RunningImportGroups().front();
    EXPECT_EQ(group, id);
    EXPECT_NE(group, getpgrp());
}

TEST(ImportProgram, AServerWhoseEditorIsGoneBeforeItStartsQuitsAtOnce)
{
    // Process 1 adopts the children of a process that died, and is never the editor.
    const OpenFile nowhere = OpenFile::ForReading("/dev/null");
    const int descriptors[] = {2, 2, 2, 2};
    SpawnedProcess program({ImportProgramPath(), "1"}, descriptors);
    const std::optional<ProcessEnd> end = program.WaitFor(std::chrono::minutes(1));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->exitStatus, MeshRecords::kMisused);
}

TEST_F(ImportProcess, AFileCutShortAnywhereFailsOrGivesSoundMeshes)
{
    service.SetImportLimits(kDamagedFileLimits);
    for (const std::string file :
         {"PLY/cube.ply", "PLY/cube_binary.ply", "PLY/cube_uv.ply", "STL/triangle.stl", "STL/Spider_binary.stl",
          "OBJ/box.obj", "FBX/box.fbx", "Collada/cube_triangulate.dae"})
    {
        const std::string bytes = Sample(file);
        const std::string extension = file.substr(file.rfind('.'));
        const std::size_t step = bytes.size() / 20;
        for (std::size_t size = 64; size < bytes.size(); size += step)
        {
            const std::string path = "cut" + std::to_string(size) + extension;
            WriteTestFile(path, bytes.substr(0, size));
            ExpectFailureOrSoundMeshes(path);
        }
    }
}

TEST_F(ImportProcess, DamagedFacesPropertiesAndAccessorsFailOrGiveSoundMeshes)
{
    service.SetImportLimits(kDamagedFileLimits);
    const std::string vertices = "\0\0\0\1\0\0\0\1\0"s;
    const std::string cube = Sample("PLY/cube.ply");
    std::string cubeBinary = Sample("PLY/cube_binary.ply");
    cubeBinary.replace(cubeBinary.find("float z"), 5, "flo?t");
    std::vector<std::pair<std::string, std::string>> files = {
        {".ply", BinaryPly("little", vertices + "\3\0\0\1\0\3\0"s)},
        {".ply", BinaryPly("big", vertices + "\3\0\0\1\0\2\0"s)},
        {".ply", BinaryPly("little", vertices + "\0"s)},
        {".ply", std::string(cube).replace(cube.find("4 0 1 2 3"), 9, "3 0 1 -1")},
        {".ply", cubeBinary},
    };
    const std::string collada = Sample("Collada/cube_triangulate.dae");
    for (const char* extra : {"e", " 1.5", "&#xA;?"})
        files.emplace_back(".dae", std::string(collada).insert(collada.rfind("</p>"), extra));
    for (const auto& [sound, damaged] : {std::pair<std::string, std::string>{"count=\"24\">", "count=\"?4\">"},
                                         {"count=\"24\">", "c?unt=\"24\">"},
                                         {"stride=\"3\"", "stride=\"3000000\""}})
        files.emplace_back(".dae", std::string(collada).replace(collada.find(sound), sound.size(), damaged));

    for (std::size_t i = 0; i < files.size(); ++i)
    {
        const std::string path = "damaged" + std::to_string(i) + files[i].first;
        WriteTestFile(path, files[i].second);
        ExpectFailureOrSoundMeshes(path);
    }
}

TEST_F(ImportProcess, ARunawayFileOfEachFormatCostsNoMoreThanItsLimits)
{
    // The collada reader fills the memory on a stray character in an index list.
    const std::string collada = Sample("Collada/cube_triangulate.dae");
    WriteTestFile("fill.dae", std::string(collada).insert(collada.rfind("</p>"), "e"));
    EXPECT_THAT(Load("fill.dae"), IsEmpty());
    EXPECT_THAT(output.TakeErr(), HasSubstr("the importer ran out of memory"));
}
