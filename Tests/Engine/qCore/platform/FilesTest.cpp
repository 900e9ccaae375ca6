/*
 * Checks how files are replaced, read and probed on a real file system, with links, pipes,
 * permissions and size limits in play. A replacement goes through a temporary file named
 * ".saving-" and digits, so the tests look both at the target and at what is left beside it. One
 * test forks a process and kills it in the middle of a save to produce such a leftover.
 */
#include "../CoreTest.h"
#include "platform/qFiles.h"
#include "qFileAccess.h"
#include "support/FileSizeLimit.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

using namespace testing;
namespace fs = std::filesystem;

namespace
{
using Files = CoreTest;

TEST_F(Files, ReplacingKeepsPermissionsAndWritesThroughLinks)
{
    fs::create_directory("links");
    // The target is relative to "links" and does not exist yet, so the first replacement has to
    // create it through the link.
    fs::create_symlink("../target", "links/link");
    ASSERT_TRUE(ReplaceFile("links/link", "a longer first text"));
    const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions("target", permissions);

    ASSERT_TRUE(ReplaceFile("links/link", "second"));
    EXPECT_EQ(ReadTestFile("target"), "second");
    EXPECT_EQ(fs::status("target").permissions(), permissions);
    EXPECT_TRUE(fs::is_symlink("links/link"));
    // 255 bytes is the usual limit for a file name on Linux, so the temporary file's name cannot
    // be the target's with something added.
    EXPECT_TRUE(ReplaceFile(std::string(255, 'n'), "the longest name"));
}

TEST_F(Files, AFailedReplaceSaysWhyAndLeavesEverythingAsItWas)
{
    WriteTestFile("locked", "old");
    WriteTestFile("file", "old");
    fs::permissions("locked", fs::perms::owner_read);
    fs::create_directory("folder");
    fs::create_symlink("loop", "loop");

    const std::pair<const char*, int> cases[] = {{"locked", EACCES}, {"folder", EISDIR}, {"missing/file", ENOENT},
                                                 {"loop", ELOOP},    {"", ENOENT},       {"file", EFBIG}};
    // Only the EFBIG case writes more than this limit, 8192 bytes against 4096; the others write
    // one byte and fail for their own reason.
    const FileSizeLimit limit(4096);
    for (const auto& [path, error] : cases)
    {
        std::string reason;
        EXPECT_FALSE(ReplaceFile(path, std::string(error == EFBIG ? 8192 : 1, 'x'), &reason));
        EXPECT_EQ(reason, std::generic_category().message(error)) << path;
    }
    // A temporary file left by any of the failures would appear in this list.
    EXPECT_THAT(ListFilesRecursively("."), ElementsAre("./file", "./locked"));
    EXPECT_EQ(ReadTestFile("file") + ReadTestFile("locked"), "oldold");
}

TEST_F(Files, AStartRemovesWhatAKilledSaveLeftButNotWhatARunningSaveHolds)
{
    WriteTestFile("sub/.saving-12", "left by a killed save");
    for (const char* kept : {"sub/.saving-", "sub/.saving-1x", "saving-12", "sub/a.lua"})
        WriteTestFile(kept, "kept");
    // The leftover can now be reached by two paths but must be counted once.
    fs::create_directory_symlink("sub", "link");
    EXPECT_EQ(RemoveAbandonedSaves("."), 1);
    EXPECT_THAT(ListFilesRecursively("."),
                ElementsAre("./saving-12", "./sub/.saving-", "./sub/.saving-1x", "./sub/a.lua"));

    // 256 MiB make the save last long enough to be caught while it runs.
    const std::string text(256 << 20, 'x');
    const pid_t saver = fork();
    if (saver == 0)
    {
        [[maybe_unused]] const bool saved = ReplaceFile("big", text);
        // Leaves without running the destructors and test clean-up that the child inherited from
        // its parent.
        _exit(0);
    }
    auto temporaryFiles = [] {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator("."))
            if (entry.path().filename().string().starts_with(".saving-"))
                found.push_back(entry.path());
        return found;
    };
    // waitpid gives 0 while the saver runs, so the loop also ends if the save finishes unseen.
    while (temporaryFiles().empty() && waitpid(saver, nullptr, WNOHANG) == 0)
        std::this_thread::yield();

    ASSERT_EQ(temporaryFiles().size(), 1u) << "the save ended before it could be seen";
    EXPECT_EQ(RemoveAbandonedSaves("."), 0);
    kill(saver, SIGKILL);
    // The saver must be gone before the next clean-up, which may remove only what no running save
    // holds.
    waitpid(saver, nullptr, 0);
    ASSERT_EQ(temporaryFiles().size(), 1u);
    EXPECT_EQ(RemoveAbandonedSaves("."), 1);
    EXPECT_THAT(temporaryFiles(), IsEmpty());
    EXPECT_FALSE(fs::exists("big"));
}

TEST_F(Files, OnlyRegularFilesAreRead)
{
    WriteTestFile("empty", "");
    // Opening a pipe that has no writer would normally block, so a hang here means that it was
    // opened like a regular file.
    ASSERT_EQ(mkfifo("pipe", S_IRWXU), 0);
    EXPECT_EQ(ReadDiskFile("empty"), "");
    // Files under /proc report a size of 0, so the content must be read to its end and not by that
    // size.
    EXPECT_THAT(ReadDiskFile("/proc/self/maps"), Optional(HasSubstr("[stack]")));
    for (const char* path : {"missing", ".", "pipe"})
        EXPECT_EQ(ReadDiskFile(path), std::nullopt) << path;
}

TEST_F(Files, ReadFileToMemorySetsTheExtensionOnlyOnSuccess)
{
    WriteTestFile("dir.old/mesh", "ab");
    WriteTestFile("plain", "c");
    WriteTestFile("empty.stl", "");
    std::string extension;

    EXPECT_THAT(ReadFileToMemory("dir.old/mesh", extension), ElementsAre('a', 'b'));
    EXPECT_THAT(ReadFileToMemory("empty.stl", extension), IsEmpty());
    EXPECT_THAT(ReadFileToMemory("missing.stl", extension), IsEmpty());
    // The extension starts at the last dot of the whole path, even one in a folder's name. An
    // empty file counts as a failure, so neither ".stl" replaced it.
    EXPECT_EQ(extension, ".old/mesh");
    EXPECT_EQ(output.TakeErr(), "[ReadFileToMemory] File is empty or size error: empty.stl\n"
                                "[ReadFileToMemory] Failed to open file: missing.stl\n");
    ReadFileToMemory("plain", extension);
    EXPECT_EQ(extension, "");
}

TEST_F(Files, ProbingForWritabilityLeavesNoTrace)
{
    WriteTestFile("kept", "text");
    // The probe must neither empty a file that exists nor leave behind one that it had to create.
    EXPECT_TRUE(CanWriteFile("kept"));
    EXPECT_TRUE(CanWriteFile("new"));
    EXPECT_FALSE(CanWriteFile("missing/new"));
    EXPECT_EQ(ReadTestFile("kept"), "text");
    EXPECT_FALSE(fs::exists("new"));
}

TEST_F(Files, AnExistingPathIsItsOwnShortForm)
{
    const std::string program = getExecutableDir() + "/qCoreTests";
    EXPECT_EQ(ConvertUtf8ToShortPath(program), program);
    EXPECT_EQ(ConvertUtf8ToShortPath("missing"), "");
    EXPECT_EQ(output.TakeErr(), "GetShortPathNameW failed: 2\n");
}
} // namespace
