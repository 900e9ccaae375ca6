/*
 * Checks the two loaders that fill the global tables tutorialTable and tutorialStep. The tables
 * live in the Lua state passed in, so they read as nil once it is destroyed.
 */
#include "qTutorialTables.h"
#include "support/FilesTest.h"

using TutorialTables = FilesTest;

TEST_F(TutorialTables, EachLoaderFillsItsOwnTableUntilTheStateGoes)
{
    WriteTestFile("texts.lua", "return { { text = 'Welcome' } }");
    // The empty first step still takes index 1, so the knife is at 2.
    WriteTestFile("steps.lua", "return { {}, { text = 'Cut', icon = 'knife' } }");
    {
        lua::State state;
        EXPECT_TRUE(LoadTutorialTextLua(state, "texts.lua"));
        EXPECT_TRUE(LoadTutorialStepLua(state, "steps.lua"));
        EXPECT_EQ(tutorialTable[1]["text"].ToText(), "Welcome");
        EXPECT_EQ(tutorialStep[2]["icon"].ToText(), "knife");
    }
    EXPECT_TRUE(tutorialTable[1].IsNil());
    EXPECT_TRUE(tutorialStep.IsNil());
}

TEST_F(TutorialTables, AFailedReloadIsReportedAndKeepsTheTable)
{
    WriteTestFile("good.lua", "return { { text = 'Welcome' } }");
    WriteTestFile("number.lua", "return 1");
    lua::State state;
    ASSERT_TRUE(LoadTutorialTextLua(state, "good.lua"));
    // One file runs but returns no table and the other does not exist. Unlike a missing list, both
    // are reported.
    for (const char* path : {"number.lua", "missing.lua"})
    {
        EXPECT_FALSE(LoadTutorialTextLua(state, path));
        EXPECT_THAT(output.TakeErr(), testing::HasSubstr(path));
        EXPECT_EQ(tutorialTable[1]["text"].ToText(), "Welcome");
    }
}
