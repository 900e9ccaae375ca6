/*
 * Checks how graph scripts are opened into the global g_editorGraph and saved under the name in
 * its scriptNameBuffer. A save writes a pair: NAME.graph.lua in the graph's folder and an exported
 * NAME.lua in the script folder below it. Most tests write a script, open it, perhaps change the
 * name, save, and then compare the list of files under ../scripts. They also cover refused names,
 * failed writes and the backups made of files that could not be read.
 */
#include "../ScriptTest.h"
#include "graph/editor/qGraphDocument.h"
#include "graph/qNodeEditor.h"
#include "qFileAccess.h"
#include "qLogger.h"

namespace
{

// Gives each test an empty editor graph and puts the earlier one back afterwards, since
// g_editorGraph is shared by the whole program.
class GraphDocument : public ScriptTest
{
protected:
    ~GraphDocument() override { g_editorGraph = std::move(m_kept); }

    static bool Save() { return static_cast<bool>(SaveGraphUnderScriptName(g_editorGraph)); }

    static void Name(const std::string& name)
    {
        // std::string::copy adds no terminator. Clearing first ends the new name and removes the
        // tail of a longer old one, and the last byte is left out of the copy so that it stays
        // zero.
        std::ranges::fill(g_editorGraph.scriptNameBuffer, '\0');
        name.copy(g_editorGraph.scriptNameBuffer, sizeof g_editorGraph.scriptNameBuffer - 1);
    }

    // A body for WriteScript, which supplies `at`; it makes two nodes and one link.
    static constexpr char kTwoLinkedNodes[] =
        "ctx:CreateLink(ctx:CreateEntryNode(at), 'exec', ctx:CreateMoveToNode(at), 'exec')";

    static std::vector<std::string> Files()
    {
        std::vector<std::string> names;
        // Nothing is sorted here, so the tests that use ElementsAre rely on the order in which
        // ListFilesRecursively gives the files.
        for (const std::filesystem::path& file : ListFilesRecursively("../scripts"))
            names.push_back(file.lexically_relative("../scripts"));
        return names;
    }

private:
    // The exchange runs while the fixture is constructed, before the test body can touch the
    // graph.
    NodeGraphExecutor m_kept = std::exchange(g_editorGraph, NodeGraphExecutor{});
};

TEST_F(GraphDocument, SavingTurnsAScriptIntoAGraphFileAndItsExport)
{
    OpenGraphFile(WriteScript("моя дверь.lua", kTwoLinkedNodes));
    EXPECT_STREQ(g_editorGraph.scriptNameBuffer, "моя дверь.lua");
    EXPECT_TRUE(Save());
    const std::string saved = ReadTestFile("../scripts/моя дверь.graph.lua");

    // Opening the saved graph and saving again must give the same pair with the same text, not a
    // second ".graph" in the name.
    OpenGraphFile("../scripts/моя дверь.graph.lua");
    EXPECT_EQ(g_editorGraph.nodes.size(), 2u);
    EXPECT_TRUE(Save());

    EXPECT_THAT(Files(), ElementsAre("script/моя дверь.lua", "моя дверь.graph.lua"));
    EXPECT_EQ(ReadTestFile("../scripts/моя дверь.graph.lua"), saved);
}

TEST_F(GraphDocument, ALongFileNameIsShownCutWhereALetterEnds)
{
    const NodeGraphExecutor before = g_editorGraph;
    // Ж takes two bytes in UTF-8, here the 63rd and 64th. The shown name ends after the 62 letters
    // a instead of keeping half of it.
    const std::string letters = std::string(62, 'a');
    OpenGraphFile(WriteScript(letters + "Жы.lua", kTwoLinkedNodes));
    EXPECT_EQ(std::string(g_editorGraph.scriptNameBuffer), letters);
    g_editorGraph = before;
}

TEST_F(GraphDocument, ANewNameSavesANewPairBesideTheOpenedOneWhichItReplaces)
{
    OpenGraphFile(WriteScript("a.lua", kTwoLinkedNodes));
    ASSERT_TRUE(Save());
    const std::string graphOfA = ReadTestFile("../scripts/a.graph.lua");
    const std::string scriptOfA = ReadTestFile("../scripts/script/a.lua");
    // Makes the graph differ from the saved a, so that the single node found in b later shows
    // which graph was written.
    g_editorGraph.nodes.Remove(g_editorGraph.nodes.back().id);

    Name("b.lua");
    const GraphSave save = SaveGraphUnderScriptName(g_editorGraph);
    EXPECT_TRUE(save) << save.problem;
    EXPECT_EQ(save.graphFile, "../scripts/b.graph.lua");
    EXPECT_EQ(g_editorGraph.graphFilePath, "../scripts/b.graph.lua");
    // The buffer takes on the graph file's name, and saving again under it must reach the same
    // pair.
    EXPECT_STREQ(g_editorGraph.scriptNameBuffer, "b.graph.lua");
    EXPECT_THAT(Files(), ElementsAre("a.graph.lua", "b.graph.lua", "script/a.lua", "script/b.lua"));
    EXPECT_EQ(ReadTestFile("../scripts/a.graph.lua") + ReadTestFile("../scripts/script/a.lua"), graphOfA + scriptOfA);

    OpenGraphFile("../scripts/b.graph.lua");
    EXPECT_EQ(g_editorGraph.nodes.size(), 1u);
    EXPECT_TRUE(Save());
    EXPECT_THAT(Files(), ElementsAre("a.graph.lua", "b.graph.lua", "script/a.lua", "script/b.lua"));
}

TEST_F(GraphDocument, AGraphOpenedFromNoFileIsSavedAmongTheGraphs)
{
    g_editorGraph.CreateNode(NodeType::Entry, {});
    Name("новий.lua");
    ASSERT_TRUE(Save());
    EXPECT_EQ(g_editorGraph.graphFilePath, "../scripts/graphs/новий.graph.lua");
    // The second save starts from a path already inside graphs and must not nest another such
    // folder.
    EXPECT_TRUE(Save());
    EXPECT_THAT(Files(), ElementsAre("graphs/script/новий.lua", "graphs/новий.graph.lua"));
}

TEST_F(GraphDocument, ANameThatLeavesTheFolderOrIsTakenSavesNothing)
{
    WriteTestFile("../scripts/taken.graph.lua", "mine");
    WriteTestFile("../scripts/script/kept.lua", "mine");
    OpenGraphFile(WriteScript("a.lua", kTwoLinkedNodes));
    // The first five are empty, lead to another folder or contain a separator. "taken.lua" would
    // overwrite an existing graph file, and "kept.graph.lua" an existing export, script/kept.lua.
    for (const std::string name : {"", "../x.lua", "sub/x.lua", "..", "x\\y.lua", "taken.lua", "kept.graph.lua"})
    {
        Name(name);
        const GraphSave save = SaveGraphUnderScriptName(g_editorGraph);
        EXPECT_FALSE(save) << name;
        EXPECT_THAT(save.problem, Not(IsEmpty())) << name;
        EXPECT_EQ(g_editorGraph.graphFilePath, "../scripts/a.lua");
    }
    EXPECT_THAT(Files(), ElementsAre("a.lua", "script/kept.lua", "taken.graph.lua"));
    EXPECT_EQ(ReadTestFile("../scripts/taken.graph.lua") + ReadTestFile("../scripts/script/kept.lua"), "minemine");
    EXPECT_FALSE(std::filesystem::exists("../x.graph.lua"));
}

TEST_F(GraphDocument, TheOpenedFilesOwnNameIsNeverRefused)
{
    // The name contains "..", but it belongs to the opened file and leads to no other folder.
    OpenGraphFile(WriteScript("a..b.lua", kTwoLinkedNodes));
    EXPECT_TRUE(Save());
    EXPECT_THAT(Files(), ElementsAre("a..b.graph.lua", "script/a..b.lua"));
}

TEST_F(GraphDocument, OpeningLeavesNothingOfThePreviousGraph)
{
    OpenGraphFile(WriteScript("a.lua", kTwoLinkedNodes));
    // Node ids start at 1 again in the next graph, so a selection left over would silently point
    // at its new node.
    g_editorGraph.selectedNodeId = 1;

    OpenGraphFile(WriteScript("b.lua", "ctx:CreateVariableNode('v', 'int', '', at)"));

    ASSERT_EQ(g_editorGraph.nodes.size(), 1u);
    EXPECT_EQ(g_editorGraph.nodes[0].id, 1);
    EXPECT_TRUE(g_editorGraph.links.empty());
    EXPECT_EQ(g_editorGraph.selectedNodeId, kNoNode);
    // Opening b.lua runs its CreateVariableNode, which writes b_vars.lua without any save.
    EXPECT_THAT(Files(), ElementsAre("a.lua", "b.lua", "b_vars.lua"));
}

TEST_F(GraphDocument, AFailedSaveKeepsTheOpenedScript)
{
    // A directory in the place of either output makes writing that one fail. The opened a.lua may
    // go only once both are written, so it must survive in both cases.
    for (const std::string obstacle : {"a.graph.lua", "script/a.lua"})
    {
        OpenGraphFile(WriteScript("a.lua", kTwoLinkedNodes));
        std::filesystem::create_directories("../scripts/" + obstacle);

        const GraphSave save = SaveGraphUnderScriptName(g_editorGraph);

        EXPECT_FALSE(save);
        EXPECT_THAT(save.problem, HasSubstr("directory"));
        EXPECT_THAT(output.TakeErr(), HasSubstr(obstacle));
        EXPECT_THAT(Files(), testing::Contains("a.lua"));
        // Clears the way, so that the next pass fails at its own obstacle only.
        std::filesystem::remove("../scripts/" + obstacle);
    }
}

TEST_F(GraphDocument, WhatWasNeverReadIsBackedUpOnceAndNeverOverAnEarlierBackup)
{
    // Three ways for a script to yield no complete graph: it doesn't parse, it has no BuildGraph,
    // or it calls a function the context lacks.
    const std::string unread[] = {"syntax error", "-- no function",
                                  "function BuildGraph(ctx) ctx:CreateTimerNode() end"};
    for (const std::string& code : unread)
    {
        WriteTestFile("../scripts/a.lua", code);
        OpenGraphFile("../scripts/a.lua");
        EXPECT_TRUE(Save());
        // The second save replaces only what the first one wrote, so it adds no backup.
        EXPECT_TRUE(Save());
    }

    EXPECT_THAT(LOG.GetLogs().back().message, HasSubstr("CreateTimerNode"));
    // Each pass backs up a.lua, which makes three. The graph file and the export exist only from
    // the second pass on, where they are leftovers that this opening never read, so they get two
    // backups each.
    EXPECT_THAT(Files(), testing::UnorderedElementsAre("a.lua.bak", "a.lua.2.bak", "a.lua.3.bak", "a.graph.lua",
                                                       "a.graph.lua.bak", "a.graph.lua.2.bak", "script/a.lua",
                                                       "script/a.lua.bak", "script/a.lua.2.bak"));
    EXPECT_EQ(ReadTestFile("../scripts/a.lua.bak"), unread[0]);
    EXPECT_EQ(ReadTestFile("../scripts/a.lua.3.bak"), unread[2]);
}

TEST_F(GraphDocument, NothingIsReplacedWhenTheBackupFails)
{
    // The longest name a file can have leaves no room for ".bak".
    const std::string path = "../scripts/" + std::string(245, 'a') + ".graph.lua";
    // The 245 letters and the 10 characters of ".graph.lua" make 255; with ".bak" the name would
    // need 259.
    WriteTestFile(path, "syntax error");
    OpenGraphFile(path);

    EXPECT_FALSE(Save());
    EXPECT_THAT(output.TakeErr(), HasSubstr("Failed to back up"));
    EXPECT_EQ(ReadTestFile(path), "syntax error");
}

} // namespace
