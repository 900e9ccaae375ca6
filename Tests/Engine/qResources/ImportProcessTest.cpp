// The model service imports in a process of its own: whatever a file does to the importer, the service goes on.

#include "ResourceTest.h"
#include "platform/qMessageSocket.h"
#include "platform/qOpenFile.h"
#include "platform/qSpawnedProcess.h"
#include "qImportProcess.h"
#include "qMaterialServiceImpl.h"
#include "qMeshRecords.h"
#include "qModelImport.h"
#include "qModelServiceImpl.h"
#include "qText.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>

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

/// 79 bytes that ask for a hundred million vertices, which the importer makes room for one by one.
const std::string kManyVerticesPly =
    "ply\nformat ascii 1.0\nelement vertex 99999999\nproperty float x\nend_header\n1 2 3\n";

const ImportLimits kSmallMemoryLimits{std::uint64_t{512} << 20, std::chrono::minutes(1)};

/// A COLLADA file that places its one triangle 2 to the power `levels` times, each level a node that places the one
/// below it twice.
std::string NestedPlacements(int levels)
{
    std::string nodes = "<node id=\"n0\"><instance_geometry url=\"#g\"/></node>";
    for (int level = 1; level <= levels; ++level)
    {
        const std::string below = "<instance_node url=\"#n" + std::to_string(level - 1) + "\"/>";
        nodes += "<node id=\"n" + std::to_string(level) + "\">" + below + below + "</node>";
    }
    return R"(<?xml version="1.0"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
<library_geometries><geometry id="g"><mesh>
<source id="p"><float_array id="pa" count="9">0 0 0 1 0 0 0 1 0</float_array><technique_common>
<accessor source="#pa" count="3" stride="3"><param name="X" type="float"/><param name="Y" type="float"/>
<param name="Z" type="float"/></accessor></technique_common></source>
<vertices id="v"><input semantic="POSITION" source="#p"/></vertices>
<triangles count="1"><input semantic="VERTEX" source="#v" offset="0"/><p>0 1 2</p></triangles>
</mesh></geometry></library_geometries>
<library_nodes>)" +
           nodes + R"(</library_nodes>
<library_visual_scenes><visual_scene id="s"><node id="top"><instance_node url="#n)" +
           std::to_string(levels) + R"("/></node></visual_scene></library_visual_scenes>
<scene><instance_visual_scene url="#s"/></scene>
</COLLADA>
)";
}

std::string Inserted(std::string text, const std::string& after, const std::string& insert)
{
    return text.insert(text.find(after) + after.size(), insert);
}

std::string Replaced(std::string text, const std::string& part, const std::string& replacement)
{
    return text.replace(text.find(part), part.size(), replacement);
}

struct ProcessEntry
{
    pid_t id = 0;
    pid_t parent = 0;
    pid_t group = 0;
};

/// The import programs that `parent` runs now.
std::vector<ProcessEntry> ImportProgramsOf(pid_t parent)
{
    std::vector<ProcessEntry> programs;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc"))
    {
        std::ifstream stat(process.path() / "stat");
        std::string name, state;
        ProcessEntry entry;
        // One that has died but is not yet reaped runs no more.
        if (stat >> entry.id >> name >> state >> entry.parent >> entry.group && entry.parent == parent &&
            name == "(quarn-import)" && state != "Z")
            programs.push_back(entry);
    }
    return programs;
}

/// The import server of this process, if it runs.
std::optional<pid_t> ServerProcess()
{
    const std::vector<ProcessEntry> servers = ImportProgramsOf(getpid());
    EXPECT_LE(servers.size(), 1U);
    return servers.empty() ? std::nullopt : std::optional(servers.front().id);
}

/// The imports that the server runs now.
std::vector<ProcessEntry> RunningImportGroups()
{
    const std::optional<pid_t> server = ServerProcess();
    return server ? ImportProgramsOf(*server) : std::vector<ProcessEntry>{};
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
        {"vertices.ply", kManyVerticesPly, kSmallMemoryLimits, "the importer ran out of memory (512 MiB)"},
        {"cameras.dae", Sample("Collada/cameras.dae"), kTestLimits, "the importer gave no reason ("},
        {"lights.dae", Sample("Collada/lights.dae"), kTestLimits, "the importer gave no reason ("},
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
    ASSERT_TRUE(Eventually([&] { return service.IsModelReady("good.stl") && service.IsModelReady("abort.ply"); }));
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
TEST_F(ImportProcess, AnImportRunsInTheServersProcessGroupAndNotOurs)
{
    WriteTestFile("loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"));
    service.LoadModelAsync("loop.ply");
    service.StartAsyncWorker();
    ASSERT_TRUE(Eventually([] { return RunningImports() == 1; }));
    const ProcessEntry import = RunningImportGroups().front();
    EXPECT_EQ(import.group, *ServerProcess());
    EXPECT_NE(import.group, getpgrp());
}

// Those who asked for the model are waiting for an answer: without one, the editor would show the import's progress
// for good. The file may be sound, so the next request imports it again.
TEST_F(ImportProcess, AnImportEndedFromOutsideIsToldToThoseWhoAskedAndTheNextRequestImportsAgain)
{
    std::atomic<int> imports = 0;
    service.SetImportHook([&](const std::string&) { ++imports; });
    WriteTestFile("loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"));
    service.StartAsyncWorker();
    service.RequestModel("loop.ply");
    ASSERT_TRUE(Eventually([] { return RunningImports() == 1; }));
    ASSERT_EQ(kill(RunningImportGroups().front().id, SIGKILL), 0);

    ASSERT_TRUE(Eventually([&] { return service.TakeModel("loop.ply").IsDone(); }));
    EXPECT_EQ(service.TakeModel("loop.ply").failure, "the importer was ended from outside, by signal 9 (Killed)");
    service.RequestModel("loop.ply");
    EXPECT_FALSE(service.TakeModel("loop.ply").IsDone()) << "the failure outlived the request after it";
    EXPECT_TRUE(Eventually([&] { return imports == 2; }));
}

TEST(ImportProgram, AServerWhoseServiceIsGoneQuitsAtOnce)
{
    MessageSockets sockets = CreateMessageSockets();
    const int descriptors[] = {2, 2, 2, sockets.theirs.Descriptor()};
    SpawnedProcess program({ImportProgramPath()}, descriptors);
    sockets.theirs.Close();
    sockets.ours.Close();
    EXPECT_THAT(program.WaitFor(std::chrono::minutes(1)), Optional(Field(&ProcessEnd::exitStatus, 0)));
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

namespace
{
/// Runs imports straight through `ImportProcesses`, without a model service.
class ImportServer : public FilesTest
{
protected:
    ModelImport Run(const std::string& path, const ImportLimits& limits = kTestLimits)
    {
        const OpenFile file = OpenFile::ForReading(path.c_str());
        return imports.Run(file, ModelFormatHint(LastDotPart(path)), nullptr, limits);
    }

    /// Runs the import on a thread of its own, whose result `Wait` gives.
    std::future<ModelImport> RunBeside(const std::string& path, const ImportLimits& limits = kTestLimits)
    {
        return std::async(std::launch::async, [=, this] { return Run(path, limits); });
    }

    ImportProcesses imports;
};

MATCHER(Imported, "")
{
    return arg.succeeded && !arg.meshes.empty();
}
} // namespace

TEST_F(ImportServer, OneServerOutlivesACrashingImportAndIsStartedAgainOnceKilledFromOutside)
{
    WriteTestFile("good.ply", kTrianglePly);
    WriteTestFile("abort.ply", Inserted(kTrianglePly, "end_header\n0", "\0"s));
    EXPECT_FALSE(ServerProcess()) << "the server starts with the first import";
    // From a thread that ends, as a loader thread does long before the program.
    ASSERT_THAT(RunBeside("good.ply").get(), Imported());
    const std::optional<pid_t> server = ServerProcess();
    ASSERT_TRUE(server);

    EXPECT_THAT(Run("abort.ply").error, HasSubstr("stopped on signal 6"));
    EXPECT_THAT(Run("good.ply"), Imported());
    EXPECT_EQ(ServerProcess(), server);

    ASSERT_EQ(kill(*server, SIGKILL), 0);
    ASSERT_TRUE(Eventually([&] { return !ServerProcess(); }));
    EXPECT_THAT(Run("good.ply"), Imported());
    EXPECT_THAT(ServerProcess(), Optional(Ne(*server)));
}

TEST_F(ImportServer, AnImportKilledFromOutsideIsSaidToBe)
{
    WriteTestFile("loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"));
    for (const auto& [signal, said] : {std::pair{SIGTERM, "signal 15 (Terminated)"}, {SIGKILL, "signal 9 (Killed)"}})
    {
        std::future<ModelImport> import = RunBeside("loop.ply");
        ASSERT_TRUE(Eventually([] { return RunningImports() == 1; }));
        ASSERT_EQ(kill(RunningImportGroups().front().id, signal), 0);
        const ModelImport ended = import.get();
        EXPECT_FALSE(ended.cancelled);
        EXPECT_EQ(ended.error, "the importer was ended from outside, by "s + said);
    }
}

TEST_F(ImportServer, ImportsRunSideBySideAndCloseEndsThemAllAtOnceFromAnyThread)
{
    WriteTestFile("loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"));
    WriteTestFile("good.ply", kTrianglePly);
    std::vector<std::future<ModelImport>> hanging;
    for (int i = 0; i < 4; ++i)
        hanging.push_back(RunBeside("loop.ply"));
    ASSERT_TRUE(Eventually([] { return RunningImports() == 4; }));
    EXPECT_THAT(RunBeside("good.ply").get(), Imported()) << "one import never waits for another";

    std::async(std::launch::async, [this] { imports.Close(); }).get();
    for (std::future<ModelImport>& import : hanging)
        EXPECT_TRUE(import.get().cancelled);
    EXPECT_EQ(ServerProcess(), std::nullopt);
    EXPECT_TRUE(Run("good.ply").cancelled);
    EXPECT_EQ(ServerProcess(), std::nullopt);
}

namespace
{
/// A limit of a running process as /proc tells it, in bytes; nothing for "unlimited".
std::optional<std::uint64_t> LimitOf(pid_t process, const std::string& name)
{
    std::ifstream limits("/proc/" + std::to_string(process) + "/limits");
    for (std::string line; std::getline(limits, line);)
    {
        if (!line.starts_with(name))
            continue;
        std::istringstream values(line.substr(name.size()));
        std::string soft;
        values >> soft;
        return soft == "unlimited" ? std::nullopt : std::optional(std::stoull(soft));
    }
    ADD_FAILURE() << "no " << name << " in the limits of " << process;
    return std::nullopt;
}

/// A field of /proc/meminfo or /proc/PID/status, in bytes.
std::uint64_t KibField(const std::string& file, const std::string& name)
{
    std::ifstream info(file);
    std::string key;
    std::uint64_t kib = 0;
    for (std::string rest; info >> key >> kib && std::getline(info, rest);)
    {
        if (key == name)
            return kib << 10;
    }
    return 0;
}
} // namespace

// What each import may take is worked out when it starts, from what the machine has available then, and split with
// the imports that run already; what it prints is bounded apart from that.
TEST_F(ImportServer, AnImportsMemoryIsItsShareOfWhatIsAvailableAndItsOutputIsBounded)
{
    WriteTestFile("loop.ply", Inserted(kTrianglePly, "vertex_indices\n", "\v"));
    const ImportLimits unbounded{0, std::chrono::minutes(1)};
    std::vector<std::future<ModelImport>> hanging;
    std::vector<pid_t> seen;
    // The service reads what is available at most once a second, perhaps as early as when it was made, and what other
    // programs take meanwhile moves it: the share is checked against the least and the most read since then.
    std::uint64_t least = KibField("/proc/meminfo", "MemAvailable:");
    std::uint64_t most = least;
    for (const int running : {1, 2})
    {
        const std::uint64_t available = KibField("/proc/meminfo", "MemAvailable:");
        least = std::min(least, available);
        most = std::max(most, available);
        hanging.push_back(RunBeside("loop.ply", unbounded));
        ASSERT_TRUE(Eventually([&] { return RunningImports() == running; }));
        pid_t import = 0;
        for (const ProcessEntry& entry : RunningImportGroups())
        {
            if (std::ranges::find(seen, entry.id) == seen.end())
                import = entry.id;
        }
        seen.push_back(import);

        SCOPED_TRACE(running);
        const std::uint64_t leastShare = least / 4 * 3 / static_cast<std::uint64_t>(running);
        const std::uint64_t mostShare = most / 4 * 3 / static_cast<std::uint64_t>(running);
        const std::uint64_t mapped = KibField("/proc/" + std::to_string(import) + "/status", "VmSize:");
        const std::uint64_t limit = LimitOf(import, "Max address space").value_or(UINT64_MAX);
        // The import maps more than it inherited.
        EXPECT_GT(limit + leastShare / 20, leastShare);
        EXPECT_LT(limit, mapped + mostShare + mostShare / 20);
        EXPECT_EQ(LimitOf(import, "Max file size"), std::uint64_t{1} << 20);
        EXPECT_EQ(LimitOf(import, "Max core file size"), 0U) << "a core file for each crash";
    }
    imports.Close();
    for (std::future<ModelImport>& import : hanging)
        EXPECT_TRUE(import.get().cancelled);
}

TEST(ImportLimits, AFilesTimeGrowsWithItsSizeUpToALimitAndItsMemoryIsLeftToWhatIsAvailable)
{
    using std::chrono::seconds;
    constexpr std::uint64_t kMiB = 1 << 20;
    const std::pair<std::uint64_t, std::chrono::milliseconds> cases[] = {
        {0, seconds(5)},
        {1, seconds(6)},
        {kMiB, seconds(6)},
        {kMiB + 1, seconds(7)},
        {100 * kMiB, seconds(105)},
        {std::uint64_t{1} << 40, std::chrono::minutes(5)},
    };
    for (const auto& [size, time] : cases)
    {
        const ImportLimits limits = ImportLimits::ForFile(size);
        EXPECT_EQ(limits.time, time) << size;
        EXPECT_EQ(limits.memoryBytes, 0U) << size;
        EXPECT_EQ(limits.resultBytes, 0U) << size;
    }
}

// 65,536 placements of one mesh from a file of 3 KB: the meshes that the importer hands back are measured before
// this process makes room for them.
TEST_F(ImportServer, MeshesBeyondTheBudgetAreRefusedBeforeTheyAreCopied)
{
    WriteTestFile("nested.dae", NestedPlacements(16));
    ImportLimits tight = kTestLimits;
    tight.resultBytes = std::uint64_t{4} << 20;
    const ModelImport refused = Run("nested.dae", tight);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_THAT(refused.error, MatchesRegex("the importer's meshes would take [0-9]+ MiB here, more than the 4 MiB "
                                            "allowed"));

    const ModelImport taken = Run("nested.dae");
    ASSERT_TRUE(taken.succeeded) << taken.error;
    EXPECT_THAT(taken.meshes, SizeIs(65536));
}

TEST_F(ImportProcess, AMaterialLibraryThatIsNoRegularFileIsPassedOverAtOnce)
{
    ASSERT_EQ(mkfifo("pipe.mtl", 0600), 0);
    fs::create_directory("folder.mtl");
    service.SetImportLimits(kDamagedFileLimits);
    const std::string face = "v 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n";
    for (const std::string& library : {fs::absolute("pipe.mtl").string(), "/dev/zero"s, "folder.mtl"s})
    {
        const std::string path = "model" + std::to_string(std::hash<std::string>()(library)) + ".obj";
        WriteTestFile(path, "mtllib " + library + "\n" + face + std::string(64, '#') + "\n");
        EXPECT_THAT(Load(path), SizeIs(1)) << library;
        EXPECT_THAT(output.TakeErr(), Not(HasSubstr("took longer"))) << library;
    }
}
