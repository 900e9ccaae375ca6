// Models that are slow or damaged, given to the real program: the window goes on drawing, a signal ends it at once,
// and its memory stays bounded.

#include "Eventually.h"
#include "ProgramTest.h"
#include "support/SampleAssets.h"

#include <csignal>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace
{

/// A PLY file that stops the importer on a failed assertion at once.
const std::string kAbortingPly = std::string("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\n"
                                             "property float y\nproperty float z\nelement face 1\n"
                                             "property list uchar int vertex_indices\nend_header\n0") +
                                 '\0' + " 0 0\n1 0 0\n0 1 0\n3 0 1 2\n";

/// 79 bytes that promise a hundred million vertices.
constexpr const char* kSwellingPly =
    "ply\nformat ascii 1.0\nelement vertex 99999999\nproperty float x\nend_header\n1 2 3";

struct ProcessMemory
{
    pid_t id;
    long residentKiB;
};

/// The program and every process that it started, as far as /proc tells.
std::vector<ProcessMemory> ProcessTree(pid_t root)
{
    std::multimap<pid_t, ProcessMemory> children;
    ProcessMemory rootMemory{root, 0};
    for (const fs::directory_entry& process : fs::directory_iterator("/proc"))
    {
        std::ifstream status(process.path() / "status");
        ProcessMemory memory{0, 0};
        pid_t parent = 0;
        for (std::string key; status >> key;)
        {
            if (key == "Pid:")
                status >> memory.id;
            else if (key == "PPid:")
                status >> parent;
            else if (key == "VmRSS:")
                status >> memory.residentKiB;
        }
        if (memory.id == root)
            rootMemory = memory;
        else if (memory.id != 0)
            children.emplace(parent, memory);
    }
    std::vector<ProcessMemory> tree = {rootMemory};
    for (std::size_t next = 0; next < tree.size(); ++next)
        for (auto [child, end] = children.equal_range(tree[next].id); child != end; ++child)
            tree.push_back(child->second);
    return tree;
}

long TreeMemoryKiB(pid_t root)
{
    long total = 0;
    for (const ProcessMemory& process : ProcessTree(root))
        total += process.residentKiB;
    return total;
}

bool IsRunning(pid_t id)
{
    return fs::exists("/proc/" + std::to_string(id));
}

class ImportingModels : public ProgramTest
{
protected:
    std::string WriteModel(const std::string& name, const std::string& bytes) const
    {
        WriteTestFile(folder / name, bytes);
        return folder / name;
    }

    void WriteList(const std::string& list, const std::vector<std::string>& paths) const
    {
        std::string text = "return {";
        for (const std::string& path : paths)
            text += " '" + path + "',";
        WriteTestFile(workspace / "configs" / list, text + " }");
    }

    std::string Log() const { return ReadTestFile(workspace / "run/_log.cn"); }

    static long CountOf(const std::string& text, const std::string& part)
    {
        long count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

// Before, no frame was drawn and the signal went unread until the importer's time ran out, minutes later.
TEST_F(ImportingModels, FramesAreDrawnWhileAFileHangsTheImporterAndASignalEndsItAtOnce)
{
    Start({WriteModel("loop.ply", kHangingPly)});
    AwaitButton("open_model.lua");
    std::vector<ProcessMemory> tree;
    Await("the import to start", [&] { return (tree = ProcessTree(quarn->Id())).size() > 1; });
    Stop();
    EXPECT_THAT(Log(), testing::Not(HasSubstr("loop.ply"))) << "The import ran to its end";
    for (const ProcessMemory& process : tree)
        EXPECT_TRUE(Eventually([&] { return !IsRunning(process.id); })) << "Process " << process.id << " lives on";
}

TEST_F(ImportingModels, AModelFromTheCommandLineIsShownWhileABackgroundModelHangs)
{
    FillWorkspace();
    WriteList("async_models.lua", {WriteModel("loop.ply", kHangingPly)});
    Start({Cube()});
    AwaitModel();
    Stop();
}

// Before, the start-up's second look imported it again on the main thread.
TEST_F(ImportingModels, AFailedModelIsImportedOnceWhereverItIsNamed)
{
    FillWorkspace();
    const std::string aborting = WriteModel("abort.ply", kAbortingPly);
    WriteList("priority_models.lua", {aborting});
    WriteList("async_models.lua", {aborting});
    Start({aborting});
    AwaitFileWith("run/_log.cn", "Failed to load model: " + aborting);
    Stop();
    EXPECT_EQ(CountOf(Log(), "Assimp error: "), 1) << Log();
}

TEST_F(ImportingModels, AFileThatSwellsTheImporterLeavesTheMemoryOfTheProgramBounded)
{
    constexpr long kBoundKiB = 3L << 20;
    Start({WriteModel("swell.ply", kSwellingPly)});
    long peakKiB = 0;
    const auto failedWithinBound = [&] {
        peakKiB = std::max(peakKiB, TreeMemoryKiB(quarn->Id()));
        // Far past the bound, it is ended at once: this machine has other work.
        if (peakKiB > kBoundKiB)
            quarn->Signal(SIGKILL);
        return Log().find("Failed to load model: ") != std::string::npos;
    };
    Await("the import to fail", failedWithinBound);
    EXPECT_LT(peakKiB, kBoundKiB);
    Stop();
}

} // namespace
