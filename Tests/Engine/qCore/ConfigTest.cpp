/*
 * Checks how configurations are parsed, typed, saved and registered by name, and how Core starts
 * up with them. The tests share the CoreTest fixture, whose helpers write and read files and hand
 * over the log and the captured output. Log checks use ElementsAre, so an extra message fails them
 * as surely as a missing one.
 */
#include "CoreTest.h"
#include "qBuildInfo.h"
#include "qCore.h"
#include "qFileAccess.h"
#include "support/ArchiveBuilder.h"

using namespace testing;

namespace
{
using Config = CoreTest;
using CoreStartUp = CoreTest;

TEST_F(Config, LinesAreSplitTrimmedAndTyped)
{
    std::istringstream text(" \ttitle = two words\t \n"
                            "a=b=c\n"
                            "no entry\n"
                            "=nameless\n"
                            "# x = 1\n"
                            "bool fullscreen = true and more\n"
                            "floatingPoint = 1.25 px\n"
                            "twice = 1\n"
                            "twice = 2\n"
                            "float twice =\n"
                            "bool fresh =");
    ConfigManager config;
    // Must be gone afterwards: loading replaces the old values instead of merging with them.
    config.setConfigValue("stale", "1");
    config.loadFromStream(text);

    // The first equals sign splits, so a=b=c keeps b=c. A line without one is skipped, an empty
    // name is kept, and # starts no comment. A type prefix is cut off and the value ends at its
    // first blank; float needs no blank after it, so floatingPoint becomes ingPoint. The last
    // entry wins, but an empty typed value leaves an existing one alone: twice stays 2, while
    // fresh starts out empty.
    const ConfigManager::Values expected = {{"title", "two words"}, {"a", "b=c"},           {"", "nameless"},
                                            {"# x", "1"},           {"fullscreen", "true"}, {"ingPoint", "1.25"},
                                            {"twice", "2"},         {"fresh", ""}};
    EXPECT_EQ(config.getAll(), expected);
}

TEST_F(Config, CarriageReturnsStayOnlyInValuesFromArchives)
{
    const std::string text = "key = value\r\nbool flag = true\r\n";
    // The same bytes go to a plain file and into an archive, so a difference below comes from the
    // way of loading.
    WriteTestFile("a.cfg", text);
    g_VFS.Mount(ArchiveBuilder().Add("a.cfg", text).Write("a.qdata"));
    ConfigManager config;

    config.loadConfig("a.cfg");
    EXPECT_EQ(config.getConfigValue("key"), "value");
    config.loadConfigVFS("a.cfg");
    EXPECT_EQ(config.getConfigValue("key"), "value\r");
    // The typed line takes only the first word, which drops the carriage return that the untyped
    // key kept.
    EXPECT_TRUE(config.getBool("flag"));

    config.loadConfigVFS("missing.cfg");
    // A failed load still empties the configuration.
    EXPECT_THAT(config.getAll(), IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("Unable to open config from VFS: missing.cfg")));
}

TEST_F(Config, TypedReadsAreStrictAboutBoolsAndThrowForNonNumbers)
{
    ConfigManager config;
    config.setConfigValue("key", "1.5px");
    // The leading number is used and the rest ignored.
    EXPECT_EQ(config.getFloat("key"), 1.5f);
    config.setConfigValue("key", "1");
    // Only the word true would count; 1 does not.
    EXPECT_FALSE(config.getBool("key"));
    config.removeKey("key");
    // A missing key is logged and then fails as a number, instead of giving zero.
    EXPECT_THROW(config.getFloat("key"), std::invalid_argument);
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("Config key not found: key")));
}

TEST_F(Config, SavingRoundTripsAndAFailureIsNotCalledSaved)
{
    ConfigManager config;
    config.setFloat("speed", 2.0f);
    config.saveConfig("a.cfg");
    // Stored with six decimals, although the log message shows the short form 2.
    EXPECT_EQ(ReadTestFile("a.cfg"), "speed = 2.000000\n");
    EXPECT_THAT(TakeLog(),
                ElementsAre(StartsWith("Set speed to 2 |"), StartsWith("Saving configuration: speed = 2.000000"),
                            StartsWith("Config saved toa.cfg")));

    config.setBool("flag", true);
    config.saveConfig("a.cfg");
    ConfigManager loaded;
    loaded.loadConfig("a.cfg");
    EXPECT_EQ(loaded.getAll(), config.getAll());

    // Discards the messages so far, so the next check sees only those of the failed save.
    TakeLog();
    // The directory does not exist. The failure must be the only message, with no claim of success
    // after it.
    config.saveConfig("missing/a.cfg");
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("Unable to open file missing/a.cfg")));
    EXPECT_THAT(output.TakeErr(), HasSubstr("No such file"));
}

TEST_F(Config, ANameExistsOnlyOnceSomethingWasLoadedIntoIt)
{
    ConfigSystem& system = ConfigSystem::Get();
    system.loadConfigFromVFS("game", "game.cfg");
    // Saving an unknown name adds no message and creates no file; the one log entry comes from the
    // failed load.
    system.saveConfig("game", "saved.cfg");
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("VFS: Unable to load config from: game.cfg")));
    EXPECT_THROW(system.get("game"), std::out_of_range);
    EXPECT_FALSE(std::filesystem::exists("saved.cfg"));

    g_VFS.Mount(ArchiveBuilder().Add("game.cfg", "lives=3").Write("a.qdata"));
    system.loadConfigFromVFS("game", "game.cfg");
    system.saveConfig("game", "saved.cfg");
    // Written in the normal form, with blanks around the equals sign that the source did not have.
    EXPECT_EQ(ReadTestFile("saved.cfg"), "lives = 3\n");
}

TEST_F(CoreStartUp, MountsTheArchivesThatExistInOrderAndLoadsBothConfigurations)
{
    // Both archives hold an entry named shared, so reading it later shows which one takes
    // precedence.
    ArchiveBuilder().Add("shared", "from scripts").Write("../scripts.qdata");
    ArchiveBuilder().Add("shared", "from configs").Write("../configs.qdata");
    WriteTestFile("../configs/program_init.cfg", "name = demo");
    WriteTestFile("settings.cfg", "volume = 3");
    // Must be set before InitCore, which loads the settings from this path.
    CONFIG::PATHS.settings = "settings.cfg";

    Core core;
    core.InitCore();
    core.Shutdown();

    // Two of the four archives are absent on purpose; each is reported and start-up carries on.
    // The checks run after Shutdown, so mounts and loaded values must outlast it.
    EXPECT_EQ(output.TakeErr(), "ERROR: Cannot open archive: ../Shaders.qdata\n"
                                "ERROR: Cannot open archive: ../content.qdata\n");
    EXPECT_EQ(ReadArchiveFile("shared"), "from scripts");
    EXPECT_EQ(core.programConfig.getConfigValue("name"), "demo");
    EXPECT_EQ(ConfigSystem::Get().get("settings").getFloat("volume"), 3.0f);
}

TEST_F(CoreStartUp, BuildInformationHasItsFixedForm)
{
    PrintBuildInfo();
    // The pattern must match the whole output. Numbers and hashes may vary, but the build type is
    // literal, so the test passes only where PrintBuildInfo reports Release.
    EXPECT_THAT(output.TakeOut(),
                MatchesRegex("Quarn Engine Quarn Engine v[0-9.]+ build [0-9]{6}-[0-9]{4} \\([0-9a-f]{7}\\)\n"
                             "Build Date: [0-9.]{8} \\[[0-9:]{8}]\n"
                             "Build Code: [0-9]{6}-[0-9]{4}\n"
                             "Version:    [0-9]+\\.[0-9]+\\.[0-9]+\n"
                             "Commit:     [0-9a-f]{7}\n"
                             "Build Type: Release\n"));
}
} // namespace
