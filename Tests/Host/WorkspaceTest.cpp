/*
 * Checks how PrepareWorkspace fills a user's folder from a seed of default files and returns its
 * run folder, from which the program works. Links inside run lead to the real folders beside it,
 * so "configs" and "../configs" reach the same files. Defaults are copied only into a missing or
 * empty folder; later starts leave the user's files alone and clear away unfinished saves.
 */
#include "qWorkspace.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Workspace : testing::Test
{
    // The members are initialized in their declared order before this body runs, so the seed path
    // is ready to be written to.
    Workspace()
    {
        WriteTestFile(seed / "configs/vars.lua", "default variables");
        WriteTestFile(seed / "scripts/deep/a.lua", "default script");
    }

    // The message must name the folder as well as the reason, so that a user can tell which path
    // was refused.
    void ExpectRefusal(const fs::path& folder, const std::string& reason) const
    {
        EXPECT_THAT([&] { PrepareWorkspace(folder, seed); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(folder.string()), HasSubstr(reason))));
    }

    TempDir temp;
    const fs::path seed = temp / "seed";
    const fs::path workspace = temp / "data/quarn";
};

TEST_F(Workspace, AMissingOrEmptyFolderGetsWritableDefaultsThatBothSpellingsReach)
{
    // Defaults may be installed read-only; copying that permission along would stop the user from
    // saving.
    fs::permissions(seed / "configs/vars.lua", fs::perms::owner_read);
    WriteTestFile(seed / "run/ui_state.lua", "ui_state = {}\n");
    fs::create_directory(temp / "empty");
    for (const fs::path& folder : {workspace, temp.Path() / "empty"})
    {
        const fs::path run = PrepareWorkspace(folder, seed);
        EXPECT_EQ(run, folder / "run");
        EXPECT_EQ(ReadTestFile(run / "scripts/deep/a.lua"), "default script");
        // Compares the identity of the files, not their text, so a second copy would not pass.
        EXPECT_TRUE(fs::equivalent(run / "configs/vars.lua", run / "../configs/vars.lua"));
        EXPECT_NE(fs::status(run / "configs/vars.lua").permissions() & fs::perms::owner_write, fs::perms::none);
        EXPECT_EQ(ReadTestFile(run / "ui_state.lua"), "ui_state = {}\n");
        EXPECT_FALSE(HoldsArchive(folder));
    }
}

// A folder with content counts as the user's own, so the changed files stay changed and the
// deleted script stays deleted.
TEST_F(Workspace, AUsersFilesAreNeitherOverwrittenNorRestoredAndTheFolderCanMove)
{
    PrepareWorkspace(workspace, seed);
    WriteTestFile(workspace / "configs/vars.lua", "mine");
    WriteTestFile(workspace / "run/ui_state.lua", "my values");
    fs::remove(workspace / "scripts/deep/a.lua");
    // The links in run must be relative; absolute ones would still point to the old place after
    // the move.
    fs::rename(workspace, temp / "moved");

    const fs::path run = PrepareWorkspace(temp / "moved", seed);
    EXPECT_EQ(ReadTestFile(run / "configs/vars.lua"), "mine");
    EXPECT_EQ(ReadTestFile(run / "ui_state.lua"), "my values");
    EXPECT_FALSE(fs::exists(run / "scripts/deep/a.lua"));
}

// Names of ".saving-" and a number are leftovers and go, in run as in the folders beside it.
// ".saving-notes" has no number, so it is the user's and stays.
TEST_F(Workspace, AStartRemovesWhatSavesThatWereCutOffLeftBehind)
{
    PrepareWorkspace(workspace, seed);
    WriteTestFile(workspace / "scripts/deep/.saving-2077", "half a layout");
    WriteTestFile(workspace / "run/.saving-12", "half a state");
    WriteTestFile(workspace / "scripts/.saving-notes", "mine");

    const fs::path run = PrepareWorkspace(workspace, seed);
    EXPECT_FALSE(fs::exists(run / "scripts/deep/.saving-2077") || fs::exists(run / ".saving-12"));
    EXPECT_EQ(ReadTestFile(run / "scripts/.saving-notes"), "mine");
}

TEST_F(Workspace, ArchivesAreNotHiddenByEmptyFolders)
{
    // The archive alone makes the folder non-empty, so no defaults are copied.
    WriteTestFile(workspace / "scripts.qdata", "packed");
    // The second start has to cope with the links that the first one made.
    PrepareWorkspace(workspace, seed);
    const fs::path run = PrepareWorkspace(workspace, seed);

    EXPECT_TRUE(HoldsArchive(workspace));
    // exists() follows links, so a link whose target is missing counts as absent, and nothing on
    // disk hides the archived scripts.
    EXPECT_FALSE(fs::exists(run / "scripts"));
    EXPECT_FALSE(fs::exists(run / "../scripts"));

    // Creates the target folder, and the file is then visible through run as well.
    WriteTestFile(run / "../scripts/saved.lua", "saved");
    EXPECT_EQ(ReadTestFile(run / "scripts/saved.lua"), "saved");
}

TEST_F(Workspace, AnUnusableFolderIsRefusedAndLeftAlone)
{
    WriteTestFile(temp / "file", "text");
    ExpectRefusal(temp / "file", "Not a directory");

    // A real folder stands where the link belongs. Replacing it would lose the user's file, so the
    // start is refused.
    WriteTestFile(workspace / "run/scripts/mine.lua", "mine");
    ExpectRefusal(workspace, "should be a link");
    EXPECT_EQ(ReadTestFile(workspace / "run/scripts/mine.lua"), "mine");

    // The alias is another name for the seed itself, so the paths must be compared after links are
    // resolved.
    fs::create_directory_symlink(seed, temp / "alias");
    ExpectRefusal(temp / "alias", "defaults");
    ExpectRefusal(seed / "inside", "defaults");
    // A refusal must come before anything is created.
    EXPECT_FALSE(fs::exists(seed / "run"));
    EXPECT_FALSE(fs::exists(seed / "inside"));
}

// Copying fails at a named pipe, after other files may have been copied. A half-filled folder
// would pass for the user's own at the next start and never be completed, so it has to be emptied
// again.
TEST_F(Workspace, AFailedFillLeavesTheFolderEmptyForTheNextStart)
{
    ASSERT_EQ(mkfifo((seed / "scripts/uncopyable").c_str(), 0600), 0);
    ExpectRefusal(workspace, "uncopyable");
    EXPECT_TRUE(fs::is_empty(workspace));

    fs::remove_all(seed);
    ExpectRefusal(workspace, "default files are missing");
}

// XDG_DATA_HOME comes first, and an empty value counts as unset, which leads to the folder under
// HOME. With neither there is no default, and the error points to the option that helps.
TEST_F(Workspace, TheDefaultFollowsTheDesktopsConvention)
{
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultWorkspace(), "/data/quarn");

    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DefaultWorkspace(), "/home/ada/.local/share/quarn");

    unsetenv("HOME");
    EXPECT_THAT(DefaultWorkspace, ThrowsMessage<std::runtime_error>(HasSubstr("--workspace")));
}

} // namespace
