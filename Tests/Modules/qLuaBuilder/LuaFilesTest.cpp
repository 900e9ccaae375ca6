/*
 * Checks how Lua files are found, loaded and run from mounted archives and from disk. The result
 * tells where a file came from and how far it got, from not found through failed to load and
 * failed to run to ok, so callers can decide for themselves what to report.
 */
#include "qLuaFiles.h"
#include "support/FilesTest.h"

using testing::HasSubstr;
using LuaFiles = FilesTest;

TEST_F(LuaFiles, TheSourceDecidesBetweenArchiveAndDisk)
{
    Mount(ArchiveBuilder().Add("both.lua", "return 'archive'").Add("packed.lua", "return 'archive'"));
    WriteTestFile("both.lua", "return 'disk'");
    WriteTestFile("loose.lua", "return 'disk'");

    // The scripts return the name of their own place, so the value shows which copy ran. An empty
    // origin stands for a file that the chosen source must not find, even though the other place
    // has it.
    const struct
    {
        const char* path;
        LuaFileSource source;
        std::string origin;
    } cases[] = {
        {"both.lua", LuaFileSource::ArchivesThenDisk, "archive"},
        {"loose.lua", LuaFileSource::ArchivesThenDisk, "disk"},
        {"both.lua", LuaFileSource::DiskOnly, "disk"},
        {"packed.lua", LuaFileSource::DiskOnly, ""},
        {"both.lua", LuaFileSource::ArchivesOnly, "archive"},
        {"loose.lua", LuaFileSource::ArchivesOnly, ""},
    };
    lua::State state;
    for (const auto& [path, source, origin] : cases)
    {
        SCOPED_TRACE(testing::Message() << path << " from source " << static_cast<int>(source));
        const LuaFileResult run = RunLuaFile(state, path, source);
        EXPECT_EQ(run.value.ToText(), origin);
        EXPECT_EQ(run.status, origin.empty() ? LuaFileStatus::NotFound : LuaFileStatus::Ok);
        EXPECT_EQ(run.fromArchive, origin == "archive");
    }
}

TEST_F(LuaFiles, LoadingDoesNotRunTheFile)
{
    WriteTestFile("set.lua", "ran = true");
    lua::State state;
    const LuaFileResult chunk = LoadLuaFile(state, "set.lua");
    // Loading only compiles the file; the global appears once the returned chunk is called.
    EXPECT_TRUE(state.Global("ran").IsNil());
    EXPECT_TRUE(chunk.value.Call());
    EXPECT_TRUE(state.Global("ran").ToBool());
}

TEST_F(LuaFiles, AFailureSaysHowFarTheFileGotAndPrintsNothing)
{
    Mount(ArchiveBuilder().Add("packed.lua", "return {"));
    WriteTestFile("packed.lua", "return {}"); // Must not stand in for the broken one.
    WriteTestFile("syntax.lua", "\nreturn {");
    WriteTestFile("raises.lua", "error('no')");
    // A folder exists but cannot be read, so it counts as a failed load and not as a missing file.
    std::filesystem::create_directory("folder.lua");
    // Drops whatever the setup printed, so that the last check sees only the output of the runs.
    output.TakeOut();

    const struct
    {
        const char* path;
        LuaFileStatus status;
        const char* error;
    } cases[] = {
        {"missing.lua", LuaFileStatus::NotFound, "cannot open missing.lua"},
        {"folder.lua", LuaFileStatus::LoadFailed, "cannot read folder.lua"},
        {"packed.lua", LuaFileStatus::LoadFailed, "packed.lua:1:"},
        {"syntax.lua", LuaFileStatus::LoadFailed, "syntax.lua:2:"},
        {"raises.lua", LuaFileStatus::RunFailed, "raises.lua:1: no"},
    };
    // The base library supplies error(), without which raises.lua would fail with a different
    // message.
    lua::State state{lua::Library::Base};
    for (const auto& [path, status, error] : cases)
    {
        const LuaFileResult run = RunLuaFile(state, path);
        EXPECT_EQ(run.status, status) << path;
        EXPECT_THAT(run.error, HasSubstr(error));
    }
    EXPECT_EQ(output.TakeOut() + output.TakeErr(), "");
}
