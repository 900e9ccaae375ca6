/*
 * Checks the four loaders that turn a Lua script returning a table into a list of texts. They
 * share one behaviour: archives come before the disk, entries follow their index, and trouble
 * gives an empty or shorter list with a message on the error output. A missing file is the
 * exception and stays silent.
 */
#include "qLuaLists.h"
#include "support/FilesTest.h"

using namespace testing;
using LuaLists = FilesTest;

TEST_F(LuaLists, TextsComeInOrderFromTheArchiveBeforeTheDisk)
{
    // The script calls table.insert and a string method, so the loaders must open those libraries.
    WriteTestFile("../configs/list.lua", "local list = { 'z', 'a' } table.insert(list, ('m'):rep(2)) return list");
    for (const auto load :
         {LoadTextureListFromLua, LoadMaterialsFromLua, LoadMaterialListFromLua, LoadModelListFromLua})
        EXPECT_THAT(load("../configs/list.lua"), ElementsAre("z", "a", "mm"));

    // The archive names the file without the leading "../", and the lookup has to match it all the
    // same.
    Mount(ArchiveBuilder().Add("configs/list.lua", "return { 'packed' }"));
    EXPECT_THAT(LoadModelListFromLua("../configs/list.lua"), ElementsAre("packed"));
}

TEST_F(LuaLists, EntriesComeInIndexOrderAndOtherKeysAreIgnored)
{
    // The keys are written out of order because Lua promises no order when a table is traversed.
    // Only whole numbers from 1 count, so 0, 1.5 and name drop out without a message.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"return { [2] = 'b', [1] = 'a' }", {"a", "b"}},
        {"return { [3] = 'c', [2] = 'b', name = 'x', [1] = 'a', [0] = 'zero', [1.5] = 'half' }", {"a", "b", "c"}},
    };
    for (const auto& [code, texts] : cases)
    {
        WriteTestFile("list.lua", code);
        for (const auto load :
             {LoadTextureListFromLua, LoadMaterialsFromLua, LoadMaterialListFromLua, LoadModelListFromLua})
            EXPECT_EQ(load("list.lua"), texts) << code;
    }
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(LuaLists, AMissingListIsEmptyAndSilent)
{
    EXPECT_THAT(LoadModelListFromLua("missing.lua"), IsEmpty());
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(LuaLists, ABrokenListIsEmptyAndReported)
{
    // An empty file runs without error but returns nothing, so it is reported like one that
    // returns a string.
    const std::pair<const char*, const char*> cases[] = {
        {"return { 'a',", "[Lua] Failed to load list.lua: list.lua:1: unexpected symbol"},
        {"error('no list today')", "[Lua] Failed to run list.lua: list.lua:1: no list today"},
        {"return 'a'", "[Lua] Expected table in list.lua\n"},
        {"", "[Lua] Expected table in list.lua\n"},
    };
    for (const auto& [code, message] : cases)
    {
        WriteTestFile("list.lua", code);
        EXPECT_THAT(LoadModelListFromLua("list.lua"), IsEmpty());
        EXPECT_THAT(output.TakeErr(), StartsWith(message));
    }
}

TEST_F(LuaLists, AnEntryThatIsNoTextIsReportedAndLeftOut)
{
    // The 7 is rejected although Lua would convert it to text. The nil at index 3 is passed over
    // in silence and does not end the list, so 'b' at index 4 is still read.
    WriteTestFile("list.lua", "return { 'a', 7, nil, 'b' }");
    EXPECT_THAT(LoadTextureListFromLua("list.lua"), ElementsAre("a", "b"));
    EXPECT_EQ(output.TakeErr(), "[Lua] Entry 2 of list.lua is not a text\n");
}
