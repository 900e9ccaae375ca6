/*
 * Builds small archives in memory, writes them to disk, mounts them and checks what can be listed
 * and read back. Both the names stored in an archive and the names asked for pass through the same
 * path normalisation, so different spellings meet at one entry. Many tests share the global g_VFS,
 * where mount order decides which archive answers; the tests that read a trace log use a
 * VirtualFileSystem of their own. The last tests cover the fallback from archives to the disk and
 * the recursive folder listing.
 */
#include "CoreTest.h"
#include "qFileAccess.h"
#include "support/ArchiveBuilder.h"

#include <random>
#include <thread>

using namespace testing;
namespace fs = std::filesystem;

namespace
{
class Archives : public CoreTest
{
protected:
    // The file is written before it is mounted, and the default path is the same each time, so a
    // test that needs two archives at once must give the second another name.
    static bool Mount(const std::string& bytes, const std::string& path = "a.qdata")
    {
        WriteTestFile(path, bytes);
        return g_VFS.Mount(path);
    }
};

TEST(ArchivePath, NormalForm)
{
    // Leading steps up are dropped: "../../s/s.lua" gives "s/s.lua". A later one removes the
    // folder before it, so in "a/../../b" the first cancels "a", the second has nothing left to
    // remove, and "b" remains. Only a whole component of one or two dots counts, which is why
    // "a../" and "..foo" keep their dots. Note the edge: ".." alone stays "..", but "../.."
    // becomes empty.
    const std::pair<std::string, std::string> cases[] = {{"../configs/x.cfg", "configs/x.cfg"},
                                                         {"..\\configs\\x.cfg", "configs/x.cfg"},
                                                         {"./a/../b.lua", "b.lua"},
                                                         {"../../s/s.lua", "s/s.lua"},
                                                         {"../.hidden/f", ".hidden/f"},
                                                         {"../..foo", "..foo"},
                                                         {"..//.z:.//..:~", ".z:./..:~"},
                                                         {".hidden/f", ".hidden/f"},
                                                         {"a//b/./", "a/b/"},
                                                         {"a/b/..", "a/"},
                                                         {"a/..", "."},
                                                         {"a/../../b", "b"},
                                                         {"a../", "a../"},
                                                         {"..", ".."},
                                                         {"../", ".."},
                                                         {"/../abs/f", "/abs/f"},
                                                         {"C:\\..\\f", "C:/f"},
                                                         {"", ""},
                                                         {"../..", ""},
                                                         {"../../..", ""},
                                                         {"../...", "..."}};
    for (const auto& [path, normal] : cases)
    {
        EXPECT_EQ(VirtualFileSystem::NormalizePath(path), normal) << path;
        // A normal form must normalise to itself, or a path that passes through twice would no
        // longer match its entry.
        EXPECT_EQ(VirtualFileSystem::NormalizePath(normal), normal) << path;
    }
}

TEST_F(Archives, TheFirstArchiveAndItsLastEntryWin)
{
    // The explicit length of 5 keeps the zero byte and the one after it; without it the string
    // would end at "new".
    const std::string binary("new\0\xFF", 5);
    // Both names normalise to "scripts/a", so this archive holds that name twice and the later
    // entry must win.
    ASSERT_TRUE(Mount(ArchiveBuilder().Add("scripts/a", "old").Add("..\\scripts\\a", binary).Bytes()));
    ASSERT_TRUE(
        Mount(ArchiveBuilder().Add("scripts/a", "second").Add("scriptsExtra/x", "x").Add("b", "").Bytes(), "b.qdata"));

    // Each spelling normalises to "scripts/a". "old" would mean that the first entry won, "second"
    // that the later archive did.
    for (const char* path : {"scripts/a", "../scripts/a", "./scripts/a"})
        EXPECT_EQ(ReadArchiveFile(path), binary);
    EXPECT_EQ(ReadArchiveFile("scriptsExtra/x"), "x");
    // The argument is a plain text prefix, not a folder, so "scriptsExtra/x" matches too.
    // "scripts/a" comes once for each archive, although the first one holds it twice.
    EXPECT_THAT(g_VFS.ListFiles("scripts"), UnorderedElementsAre("scripts/a", "scripts/a", "scriptsExtra/x"));
    // Unlike a path to read, the prefix is not normalised, and no stored name starts with "..".
    EXPECT_THAT(g_VFS.ListFiles("../scripts"), IsEmpty());
    g_VFS.ListFiles();
    EXPECT_THAT(output.TakeOut(), StartsWith("Mounted Virtual Files:\n - scripts/a (5 bytes)\n - "));

    g_VFS.UnmountAll();
    // The buffer starts with a byte in it to show that a failed read leaves the caller's data
    // alone.
    std::vector<char> untouched{'u'};
    EXPECT_FALSE(g_VFS.ReadFile("scripts/a", untouched));
    EXPECT_THAT(untouched, ElementsAre('u'));
}

TEST_F(Archives, AnEmptyFileReadsButGivesNoStream)
{
    Mount(ArchiveBuilder().Add("empty", "").Bytes());
    EXPECT_EQ(ReadArchiveFile("empty"), "");
    // A null stream therefore does not prove that the file is missing: an empty one gives the same
    // result, with a warning.
    EXPECT_EQ(g_VFS.OpenFileStream("empty"), nullptr);
    EXPECT_EQ(output.TakeErr(), "[VFS] WARNING: Stream open failed or empty for 'empty', returning nullptr.\n");
}

TEST_F(Archives, ABrokenArchiveSaysWhatIsWrongAndIsNotMounted)
{
    const std::string good = ArchiveBuilder().Add("name", "data").Bytes();
    // The cuts go deeper step by step: 20 bytes end inside the header, 26 before the path length
    // is complete, 30 inside the path. The overwritten bytes leave the header readable but no
    // entry can be read after it. "../.." normalises to an empty name, which refuses the whole
    // archive.
    const std::pair<std::string, std::string> cases[] = {
        {"QRN", "Invalid archive signature: a.qdata"},
        {"X" + good, "Invalid archive signature: a.qdata"},
        {good.substr(0, 20), "Failed to read archive header."},
        {good.substr(0, 26), "Failed to read path length."},
        {std::string(good).replace(9, 4, 4, '\xFF'), "Failed to read path length."},
        {std::string(good).replace(13, 8, 8, '\xFF'), "Failed to read path length."},
        {good.substr(0, 30), "Failed to read path."},
        {ArchiveBuilder().Add("../..", "").Bytes(), "Failed to read path."},
        {good.substr(0, good.size() - 1), "Failed to read file entry."},
    };
    for (const auto& [bytes, message] : cases)
    {
        EXPECT_FALSE(Mount(bytes));
        EXPECT_EQ(output.TakeErr(), "ERROR: " + message + "\n");
    }
    EXPECT_EQ(g_VFS.MountCount(), 0U);
    // An archive without entries is valid and counts as mounted.
    EXPECT_TRUE(Mount(ArchiveBuilder().Bytes()));
    EXPECT_EQ(g_VFS.MountCount(), 1U);
}

TEST_F(Archives, AnEntryOutsideTheArchiveFailsAloneAndTheTraceTellsEachOutcome)
{
    std::string bytes = ArchiveBuilder().Add("good", "data").Add("", "nameless").Add("huge", "x").Bytes();
    // The table ends with the entry added last, so these eight bytes belong to "huge". Mounting
    // still succeeds; the damage shows only when that entry is read.
    WriteTestFile("a.qdata", bytes.replace(bytes.size() - 8, 8, 8, '\xFF'));
    VirtualFileSystem vfs;
    vfs.Mount("a.qdata");
    EXPECT_FALSE(vfs.IsLogOpen());
    vfs.EnableLogging("trace.txt");
    EXPECT_EQ(output.TakeOut(), "[VFS] Logging enabled to: \"" + fs::absolute("trace.txt").string() + "\"\n");

    std::vector<char> out;
    EXPECT_FALSE(vfs.ReadFile("huge", out));
    // No memory may be set aside for an entry before it is known to lie inside the archive.
    EXPECT_EQ(out.capacity(), 0U);
    EXPECT_TRUE(vfs.ReadFile("../good", out));
    EXPECT_FALSE(vfs.ReadFile("../..", out));
    // The trace is read while `vfs` is still alive, so each line must already have reached the
    // file. "huge" is found but unreadable, hence an error, while "../.." becomes empty and is a
    // miss, even though an entry was added with an empty name.
    EXPECT_EQ(ReadTestFile("trace.txt"),
              "\xEF\xBB\xBF[VFS LOG] Started\n"
              "[READ REQUEST] huge\n[NORMALIZED]   huge\n[ERROR] read failed for: huge\n"
              "[READ REQUEST] ../good\n[NORMALIZED]   good\n[SUCCESS] Loaded 4 bytes from archive[0]\n"
              "[READ REQUEST] ../..\n[NORMALIZED]   \n[MISS] File not found in any archive\n");
}

TEST_F(Archives, AFileCutShortAfterMountingFailsTheReadsItNoLongerHoldsAndNoOthers)
{
    // The files' bytes come in the order they were added, and the table after them.
    const std::string bytes = ArchiveBuilder().Add("kept", "kept").Add("cut", "0123456789").Bytes();
    WriteTestFile("a.qdata", bytes);
    WriteTestFile("b.qdata", ArchiveBuilder().Add("other", "other").Bytes());
    VirtualFileSystem vfs;
    ASSERT_TRUE(vfs.Mount("a.qdata"));
    ASSERT_TRUE(vfs.Mount("b.qdata"));
    // Five of the ten bytes of "cut" remain, and the table behind them is gone from the disk.
    // "kept" lies before the cut, so it can still be read with the table loaded at mounting.
    fs::resize_file("a.qdata", bytes.find("0123456789") + 5);
    vfs.EnableLogging("trace.txt");

    std::vector<char> out;
    // Failing and succeeding reads alternate, because a failure must not leave the archive in a
    // state that spoils the next read.
    EXPECT_FALSE(vfs.ReadFile("cut", out));
    ASSERT_TRUE(vfs.ReadFile("kept", out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "kept");
    EXPECT_FALSE(vfs.ReadFile("cut", out));
    ASSERT_TRUE(vfs.ReadFile("other", out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "other");
    EXPECT_EQ(ReadTestFile("trace.txt"), "\xEF\xBB\xBF[VFS LOG] Started\n"
                                         "[READ REQUEST] cut\n[NORMALIZED]   cut\n[ERROR] read failed for: cut\n"
                                         "[READ REQUEST] kept\n[NORMALIZED]   kept\n"
                                         "[SUCCESS] Loaded 4 bytes from archive[0]\n"
                                         "[READ REQUEST] cut\n[NORMALIZED]   cut\n[ERROR] read failed for: cut\n"
                                         "[READ REQUEST] other\n[NORMALIZED]   other\n"
                                         "[SUCCESS] Loaded 5 bytes from archive[1]\n");
}

TEST_F(Archives, MutatedArchivesAreRefusedOrReadWithinBounds)
{
    const std::string good =
        ArchiveBuilder().Add("../a/b.lua", "return 1").Add("c\\..\\d", "").Add("e", "data").Bytes();
    // The fixed seed repeats the same mutations in each run, so the round number in a failure is
    // enough to find its archive again.
    std::mt19937 random(7);
    int mounted = 0;
    for (int round = 0; round < 2000; ++round)
    {
        std::string bytes = good;
        for (auto flips = 1 + random() % 4; flips > 0; --flips)
            bytes[random() % bytes.size()] ^= static_cast<char>(1 << random() % 8);
        if (random() % 4 == 0)
            bytes.resize(random() % bytes.size());

        // An archive left from an earlier round would be listed too, and would win over the new
        // one.
        g_VFS.UnmountAll();
        fs::remove("a.qdata");
        if (!Mount(bytes))
        {
            ASSERT_THAT(output.TakeErr(), StartsWith("ERROR: ")) << "round " << round;
            continue;
        }
        ++mounted;
        // Whatever is read must be a contiguous piece of the mutated bytes. A failed read counts
        // as an empty string, which is always contained.
        for (const std::string& path : g_VFS.ListFiles(""))
            ASSERT_THAT(bytes, HasSubstr(ReadArchiveFile(path).value_or(""))) << "round " << round;
    }
    // Guards the test itself: were nearly all archives refused or nearly all mounted, one of the
    // two branches would hardly be tried.
    EXPECT_THAT(mounted, AllOf(Gt(100), Lt(1900)));
}

TEST_F(Archives, ThreadsReadOneArchiveAtOnce)
{
    Mount(ArchiveBuilder().Add("a", std::string(999, 'a')).Add("b", std::string(999, 'b')).Bytes());
    // Each file repeats a single letter, so bytes from the other thread's read would show at once.
    const auto readMany = [](char letter) {
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(ReadArchiveFile({letter}), std::string(999, letter));
    };
    // Both threads join when they go out of scope, before the fixture is torn down.
    const std::jthread a(readMany, 'a');
    const std::jthread b(readMany, 'b');
}

TEST_F(Archives, TheDiskServesOnlyWhatNoArchiveHolds)
{
    Mount(ArchiveBuilder().Add("both", "packed").Bytes());
    // The archive is asked for the normalised name "both", the disk for the path as given, so the
    // loose files must lie one folder up.
    WriteTestFile("../both", "loose");
    WriteTestFile("../loose", "loose");
    EXPECT_EQ(ReadArchiveOrDiskFile("../both"), "packed");
    EXPECT_EQ(ReadArchiveOrDiskFile("../loose"), "loose");
    EXPECT_EQ(ReadArchiveOrDiskFile("../neither"), std::nullopt);
}

TEST(FolderWalk, FollowsLinksButListsEachFolderOnce)
{
    const TempWorkingDir dir;
    for (const char* path : {"top/z", "top/sub/a", "elsewhere/b"})
        WriteTestFile(path, "");
    // A link's target is relative to the folder that holds the link: this one leads back to "top",
    // the next to "top/sub".
    fs::create_directory_symlink("..", "top/sub/cycle");
    fs::create_directory_symlink("sub", "top/alias");
    fs::create_directory_symlink("../elsewhere", "top/out");
    fs::create_symlink("missing", "top/dangling");
    fs::create_symlink("self", "top/self");

    // The list is sorted, and "top/sub" appears under its real name although "top/alias" sorts
    // before it. Links that lead nowhere or to themselves are left out without an error.
    EXPECT_THAT(ListFilesRecursively("top"), ElementsAre("top/out/b", "top/sub/a", "top/z"));
    EXPECT_THAT(ListFilesRecursively("missing"), IsEmpty());
}
} // namespace
