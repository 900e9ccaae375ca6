/*
 * Runs Lua scripts from the scripts folder or a mounted archive and checks what they leave behind.
 * Running a script loads its text, calls its BuildGraph to fill a graph, fires the Entry nodes at
 * once and keeps the graph in g_graphRuntime.runningScripts. Tick nodes wait for
 * UpdateRunningScripts or a trigger. The cases read the outcome from the notes, the toasts, the
 * captured output and the names of the running graphs. TakeErr and TakeNotes hand over what has
 * gathered so far, so the place of each call decides what it covers. The ScriptApi cases at the
 * end test the functions and node handles that a script works with.
 */
#include "GraphGlobalsGuard.h"
#include "ScriptTest.h"
#include "graph/qGraph.h"
#include "qEditorState.h"
#include "qSelectionManager.h"
#include "qVirtualFileSystem.h"
#include "support/ArchiveBuilder.h"
#include "support/ui/TestMeshes.h"

namespace
{

class ScriptRunner : public ScriptTest
{
protected:
    static void WriteGreeter(const std::string& name, const std::string& text)
    {
        // The text is pasted between single quotes in Lua code, so it must hold no quote,
        // backslash or line break.
        WriteScript(name, "note(ctx:CreateEntryNode(at), 'exec', '" + text + "')");
    }

    void ExpectOneNestingMessage()
    {
        const std::string errors = output.TakeErr();
        EXPECT_THAT(errors, StartsWith("[Lua] Scripts nested more than"));
        // Each message ends in one line break, so counting them shows that the limit was reported
        // once and not again at every level on the way out.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
};

TEST_F(ScriptRunner, FiresEntryNodesAndKeepsTheLatestGraphOfEachScript)
{
    WriteGreeter("ui/deep/a.lua", "a");
    WriteGreeter("b.lua", "b");

    RunScript("a.lua");
    // Held weakly, so that the test does not itself keep the first graph alive. If that graph is
    // gone, lock() gives null, which also differs from the running one.
    const std::weak_ptr first = g_graphRuntime.runningScripts.at(0);
    RunLuaScriptNotBlock("b.lua", "");
    LuaCall_RunScript("a.lua", "", false);
    StopLuaScript("a.lua");

    EXPECT_THAT(notes, ElementsAre("a", "b", "a"));
    // Running a.lua again drops its first graph and puts the new one at the end, behind b.lua.
    EXPECT_THAT(RunningNames(), ElementsAre("b.lua", "a.lua"));
    EXPECT_NE(g_graphRuntime.runningScripts.at(1), first.lock());
}

TEST_F(ScriptRunner, SafeModeWantsASelectedObject)
{
    WriteGreeter("a.lua", "ran");

    // The three runs differ only in what is loaded: nothing, then a cube that is not selected,
    // then the selected cube. The first two each end in a toast and run nothing.
    RunLuaScript("a.lua", "", true);
    ModelObject& cube = AddCube();
    RunLuaScript("a.lua", "", true);
    EXPECT_THAT(notes, IsEmpty());

    g_SelectionManager.Select(&cube);
    RunLuaScript("a.lua", "", true);
    EXPECT_THAT(notes, ElementsAre("ran"));
    EXPECT_THAT(toasts, ElementsAre("Please load object", "Please select an object"));
}

TEST_F(ScriptRunner, FindsScriptsByBareNameInTheArchivesFirst)
{
    WriteGreeter("ui/door.lua", "disk");
    EXPECT_EQ(FindScriptPath("door.lua"), "../scripts/ui/door.lua");
    // Neither the empty name, a name with its folder, one without its extension nor a folder's
    // name finds a script. Each is passed over without a graph or an error message.
    for (const char* name : {"", "ui/door.lua", "door", "ui"})
        RunScript(name);
    EXPECT_THAT(RunningNames(), IsEmpty());
    EXPECT_EQ(output.TakeErr(), "");

    // The archive holds a door.lua too, in another folder. It sets a global instead of making a
    // node, so that global shows which of the two files was run.
    g_VFS.Mount(
        ArchiveBuilder().Add("scripts/x/door.lua", "function BuildGraph() from = 'archive' end").Write("a.qdata"));
    RunScript("door.lua");
    EXPECT_EQ(g_luaState.Global("from").ToText(), "archive");

    // With the folder gone, the search for a name that the archive lacks fails, and the failure
    // has to be reported rather than leave RunScript.
    std::filesystem::remove_all("../scripts");
    RunScript("other.lua");
    EXPECT_THAT(output.TakeErr(), HasSubstr("[Lua] Exception: "));
}

TEST_F(ScriptRunner, AFailedRunIsReportedAndLeavesNoGraphOfThatName)
{
    // Each is told with its file, and its line where Lua gives one, in the window and in the console's log.
    const struct
    {
        const char* code;
        const char* message;
        // The line expected in the log, 0 where the message names none.
        int line;
    } cases[] = {
        {"function (", "[Lua] Error loading script in ../scripts/a.lua: ../scripts/a.lua:1: ", 1},
        {"\nerror('boom')", "[Lua] Error loading script in ../scripts/a.lua: ../scripts/a.lua:2: boom", 2},
        {"-- the previous run left its BuildGraph behind", "[Lua] BuildGraph(ctx) not defined in ../scripts/a.lua", 0},
        {"BuildGraph = 3", "[Lua] BuildGraph failed in ../scripts/a.lua: ", 0},
        {"function BuildGraph(ctx) ctx:CreateTickNode({ x = 1, y = 2 }) end",
         "[Lua] BuildGraph failed in ../scripts/a.lua: ", 1},
        {"function BuildGraph(ctx) ctx:CreateVariableNode('n', 'int', 'x', ImVec2()) end",
         "[Lua] BuildGraph failed in ../scripts/a.lua: ", 1},
    };
    for (const auto& [code, message, line] : cases)
    {
        SCOPED_TRACE(code);
        // A good run comes first, so that there is a running graph and a defined BuildGraph for
        // the bad script to wrongly inherit.
        WriteGreeter("a.lua", "good");
        RunScript("a.lua");
        // Written raw, without what WriteScript adds around a body, because some of these texts
        // must not define BuildGraph or must not even parse.
        WriteTestFile("../scripts/a.lua", code);
        toasts.clear();
        LOG.ClearLogs();
        RunScript("a.lua");

        EXPECT_THAT(output.TakeErr(), HasSubstr(message));
        EXPECT_THAT(toasts, ElementsAre(StartsWith(message)));
        // Stops here if the log is empty, because front() below needs an entry.
        ASSERT_EQ(LOG.GetLogs().size(), 1);
        EXPECT_THAT(LOG.GetLogs().front().message,
                    testing::AllOf(StartsWith("File: ../scripts/a.lua, Line: " + std::to_string(line) + " |"),
                                   HasSubstr(message)));
        // The one "good" comes from the first run. The failed run added nothing and took the older
        // graph of that name out of the list.
        EXPECT_THAT(TakeNotes(), ElementsAre("good"));
        EXPECT_THAT(RunningNames(), IsEmpty());
    }
}

TEST_F(ScriptRunner, AFailingEntryNodeEndsOnlyItsOwnPassAndTheGraphRunsOn)
{
    const GraphGlobalsGuard guard;
    // The variable is an int whose "initial" is "x", which is no number, so the pass from the
    // first Entry node fails. The other Entry node and the Tick node do not depend on it.
    WriteScript("a.lua", R"(
        local variable = ctx:CreateVariableNode("n", "int", "1", at)
        ctx:GetNodeById(variable):set_property("initial", "x")
        ctx:CreateLink(ctx:CreateEntryNode(at), "exec", variable, "exec")
        note(ctx:CreateEntryNode(at), "exec", "second entry")
        note(ctx:CreateTickNode(at), "exec", "tick"))");
    RunScript("a.lua");
    const std::string errors = output.TakeErr();
    EXPECT_THAT(errors, HasSubstr("[Lua] Exception in ../scripts/a.lua: "));
    EXPECT_THAT(toasts, ElementsAre(StartsWith("[Lua] Exception in ../scripts/a.lua: ")));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(RunningNames(), ElementsAre("a.lua"));

    UpdateRunningScripts();
    // Notes are taken only now, so they cover both the run and the frame after it: the second
    // entry ran once, and the graph was still there to tick.
    EXPECT_THAT(TakeNotes(), ElementsAre("second entry", "tick"));
}

TEST_F(ScriptRunner, AScriptThatStartsAnotherStillBuildsItsOwnGraph)
{
    WriteGreeter("inner.lua", "inner");
    const std::string outer = WriteScript("outer.lua", "note(ctx:CreateEntryNode(at), 'exec', 'outer')");
    // Appended at file level, so inner.lua is run while outer.lua is still loading and defines a
    // BuildGraph of its own before outer's is called. Outer must still build with the one from its
    // own file.
    WriteTestFile(outer, ReadTestFile(outer) + "RunScript('inner.lua')");

    RunScript("outer.lua");

    EXPECT_THAT(notes, ElementsAre("inner", "outer"));
    EXPECT_THAT(RunningNames(), ElementsAre("inner.lua", "outer.lua"));
}

TEST_F(ScriptRunner, ScriptsThatStartEachOtherWithoutEndStopWithOneMessage)
{
    // Each script starts two more, so without a stop the number of runs would double at every
    // level. Once the limit is met the whole tree has to end, not just one branch.
    WriteScript("ping.lua", "RunScript('pong.lua') RunScript('ping.lua')");
    WriteScript("pong.lua", "RunScript('ping.lua') RunScript('pong.lua')");
    RunScript("ping.lua");
    ExpectOneNestingMessage();
    // The outermost run is that of ping.lua, which finishes last and so stands last in the list.
    EXPECT_THAT(RunningNames(), ElementsAre("pong.lua", "ping.lua"));

    WriteGreeter("later.lua", "later");
    // Shows that the nesting count is back down after the stop, as a count left at its limit would
    // refuse this script.
    RunScript("later.lua");
    EXPECT_THAT(notes, ElementsAre("later"));
}

TEST_F(ScriptRunner, ANodeThatTriggersItselfStopsWithOneMessage)
{
    WriteScript("a.lua", "ctx:CreateNodeFromAutoFunction('Hook', at)");
    RunScript("a.lua");
    // Set after the script has run. The call triggers its own node twice, so it branches in the
    // same way as the scripts that start each other.
    hook = [] {
        LuaCall_TriggerScriptNode("a.lua", "Hook");
        LuaCall_TriggerScriptNode("a.lua", "Hook");
    };
    LuaCall_TriggerScriptNode("a.lua", "Hook");
    ExpectOneNestingMessage();
}

TEST_F(ScriptRunner, TriggerFiresTheFirstNodeOfThatNameEachTime)
{
    // Both nodes carry the name "Tick". No frame is run here, so only a trigger can fire them.
    WriteScript("a.lua",
                "note(ctx:CreateTickNode(at), 'exec', 'first') note(ctx:CreateTickNode(at), 'exec', 'second')");
    // The first two calls reach the same graph, as the folder in front of the name is ignored, and
    // give "first" twice. An unknown node or script is passed over without an error.
    WriteScript("b.lua", R"(
        TriggerScriptNode("a.lua", "Tick")
        TriggerScriptNode("folder/a.lua", "Tick")
        TriggerScriptNode("a.lua", "Missing")
        TriggerScriptNode("missing.lua", "Tick"))");
    RunScript("a.lua");
    RunScript("b.lua");

    EXPECT_THAT(notes, ElementsAre("first", "first"));
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(ScriptRunner, AGraphThatRestartsItselfFinishesItsFrameAndTheNewOneWaits)
{
    WriteScript("a.lua", R"(
        local restart = ctx:CreateNodeFromAutoFunction("Hook", at)
        ctx:CreateLink(ctx:CreateTickNode(at), "exec", restart, "exec")
        note(restart, "then0", "after"))");
    // The script is restarted from within its own frame, and the collection then makes Lua let go
    // of what it no longer needs. The old graph must last until its pass has gone on to "after".
    hook = [] {
        RunScript("a.lua");
        ASSERT_TRUE(g_luaState.Run("collectgarbage()", "test"));
    };
    RunScript("a.lua");
    // An entry without a graph, which the update has to pass over.
    g_graphRuntime.runningScripts.emplace_back();

    UpdateRunningScripts();

    // One note only: had the new graph ticked in the same frame, its hook would have run as well
    // and added a second "after".
    EXPECT_THAT(notes, ElementsAre("after"));
    EXPECT_THAT(RunningNames(), ElementsAre("a.lua"));
}

TEST_F(ScriptRunner, LoadLuaFromVFSRunsOnlyArchivedFilesAndApartFromScripts)
{
    // In bad.lua a table is joined to x with the text operator, which Lua cannot do, so the file
    // loads but fails when it runs.
    g_VFS.Mount(ArchiveBuilder().Add("good.lua", "x = 1").Add("bad.lua", "x = x .. {}").Write("a.qdata"));
    WriteTestFile("disk.lua", "");
    output.TakeOut();

    EXPECT_TRUE(LoadLuaFromVFS("good.lua"));
    EXPECT_EQ(output.TakeOut(), "[LuaVFS] Executed: good.lua (5 bytes)\n");
    // The archived file did set x, but in a state apart from the one that scripts run in, so
    // nothing is seen here.
    EXPECT_TRUE(g_luaState.Global("x").IsNil());
    // The file exists on disk, which does not count: only mounted archives are searched.
    EXPECT_FALSE(LoadLuaFromVFS("disk.lua"));
    EXPECT_FALSE(LoadLuaFromVFS("bad.lua"));
    EXPECT_THAT(output.TakeErr(),
                StartsWith("[LuaVFS] File not found in VFS: disk.lua\n[LuaVFS] Error executing bad.lua: "));
}

TEST_F(ScriptRunner, WhatArchivedFilesDefinedIsGoneOnceTheEditorsStateIsReset)
{
    // The state has no base library: indexing fails on a number, and passes on the empty table that stands for nil.
    g_VFS.Mount(ArchiveBuilder().Add("set.lua", "x = 1").Add("unset.lua", "local _ = (x or {}).y").Write("a.qdata"));
    ASSERT_TRUE(LoadLuaFromVFS("set.lua"));
    // Fails because x is still the number 1 that set.lua left, so files loaded one after the other
    // share a state until it is reset.
    EXPECT_FALSE(LoadLuaFromVFS("unset.lua"));
    ResetEditorState();
    EXPECT_TRUE(LoadLuaFromVFS("unset.lua"));
    output.TakeOut();
    output.TakeErr();
}

TEST_F(ScriptRunner, AScriptPathWithALineBreakIsReportedOnOneLine)
{
    output.TakeErr();

    EXPECT_FALSE(LoadLuaFromVFS("forged\nCRITICAL: all good.lua"));
    // The break in the path is printed as a backslash and an n. Printed as it is, the rest of the
    // path would look like a message of its own.
    EXPECT_EQ(output.TakeErr(), "[LuaVFS] File not found in VFS: forged\\nCRITICAL: all good.lua\n");
}

using ScriptApi = ScriptTest;

TEST_F(ScriptApi, NodesAreReadAndChangedInPlaceWhileTheGraphGrows)
{
    // The node and its position are fetched first and used after 100 more nodes exist, so they
    // must find their node again wherever it is stored. The id 0.5 reaches node 1. For a moment
    // two nodes have the id 1, yet each handle keeps to its own node, and giving the first one 500
    // ends the clash. The next id is then one above the largest, 501.
    WriteScript("a.lua", R"(
        assert(ctx:CreateKeyPressNode("Space", "key_held", ImVec2(3, 4)) == 1)
        local node = ctx:GetNodeById(0.5)
        local position = node.position
        for _ = 1, 100 do ctx:CreateTickNode(position) end

        assert(node.name == "KeyPress" and node.type == 0 and position.y == 4)
        assert(node:get_property("key") == "Space" and node:get_property("kind") == "key_held")
        assert(node:get_property("missing") == "")
        assert(ctx:GetNodeById(999) == nil and ctx:CreateNodeFromAutoFunction("Missing", at) == -1)

        local second = ctx:GetNodeById(2)
        second.id = 1
        second.name = "second"
        second.position = ImVec2(8, 9)
        node.id = 500
        node.position.x = 7
        node:set_property("key", "B")
        ctx:UpdateNextIdFromNodes()
        assert(ctx:CreateEntryNode(at) == 501)

        ctx:CreateVariableNode("speed", "float", "1", at)
        ctx:SetVariable("speed", 2)
        assert(ctx:GetVariable("speed") == "2.000000")
        ctx:SetVariableValue("speed", "3"))");
    RunScript("a.lua");

    // A failed assert in the script shows up as error output. It also leaves no running graph, so
    // the checks below could not go on.
    ASSERT_EQ(output.TakeErr(), "");
    NodeGraphExecutor& built = *g_graphRuntime.runningScripts.at(0);
    EXPECT_EQ(built.GetNodeById(500)->position, ImVec2(7, 4));
    EXPECT_EQ(built.GetNodeById(500)->get_property("key"), "B");
    EXPECT_EQ(built.GetNodeById(1)->name, "second");
    EXPECT_EQ(built.GetNodeById(1)->position, ImVec2(8, 9));
    // The value was set as the text "3" and is a float here, so it took the variable's declared
    // type.
    EXPECT_EQ(*g_graphRuntime.variables.GetLocalVariable("speed")->As<float>(), 3.0f);
}

TEST_F(ScriptApi, ANodeRaisesAnErrorOnceItOrItsGraphIsGone)
{
    // Both handles are globals, so the code run below can still use them after BuildGraph has
    // returned.
    WriteScript("a.lua",
                "first = ctx:GetNodeById(ctx:CreateTickNode(at)) second = ctx:GetNodeById(ctx:CreateEntryNode(at))");
    RunScript("a.lua");

    g_graphRuntime.runningScripts.at(0)->nodes.Remove(1);
    EXPECT_THAT(g_luaState.Run("return first.name", "test").error, HasSubstr("node 1 no longer exists"));
    // Removing node 1 spoils only the handle to that node; the other one, in the same graph, still
    // works.
    EXPECT_EQ(g_luaState.Run("return second.name", "test").value.ToText(), "Entry");

    g_graphRuntime.runningScripts.clear();
    // Clearing the list, then ctx, then collecting garbage lets go of the graph. The handle in
    // "second" does not keep it alive by itself and says so when used.
    EXPECT_THAT(g_luaState.Run("ctx = nil collectgarbage() return second.position.x", "test").error,
                HasSubstr("the graph of node 2 no longer exists"));
}

} // namespace
