/*
 * Checks that a node graph written out as a Lua BuildGraph script keeps its meaning. Some tests
 * compare the exported text with an exact script; others run the exported file and compare the
 * rebuilt graph, its variables or its notes with the source. Data goes from the fixture's graph
 * through the exporter into a Lua file, and from there into a new graph in
 * g_graphRuntime.runningScripts, which the frame driver advances. That list is shared state: a
 * graph must be in it before the playing helpers are called, and they empty it when done.
 */
#include "../GraphGlobalsGuard.h"
#include "../ScriptTest.h"
#include "graph/editor/qGraphEditing.h"
#include "graph/files/qGraphFile.h"
#include "graph/files/qScriptExport.h"
#include "graph/qGraph.h"
#include "graph/qScriptApi.h"

namespace
{

class ScriptExport : public ScriptTest
{
protected:
    // A failed export is recorded without ending the test, and the file is read back in either
    // case. Some tests want the returned text, others call this just to have exported.lua in place
    // for RunScript.
    std::string Exported()
    {
        EXPECT_TRUE(ExportBuildGraphScript(graph, "../scripts/exported.lua"));
        return ReadTestFile("../scripts/exported.lua");
    }

    /// Two seconds of the one running graph, with a key and a button pressed on the way. Gives all it noted.
    std::vector<std::string> Play()
    {
        // Two seconds at 0.25 per frame make eight frames: two, then one for each of the four
        // input calls, then two more. Changing the step or the calls changes which timed nodes get
        // to finish.
        driver.SetTimeStep(0.25f);
        driver.SetDraw(UpdateRunningScripts);
        driver.Frames(2);
        driver.KeyDown(UIKey::Space);
        driver.KeyUp(UIKey::Space);
        driver.Press(kMouseRight);
        driver.Release(kMouseRight);
        driver.Frames(2);
        // Emptying the list here lets the next graph to be played run alone; otherwise its notes
        // would be mixed with those of this one.
        g_graphRuntime.runningScripts.clear();
        return TakeNotes();
    }

    /// What the running graphs noted in each of `count` frames of 0.1 seconds.
    std::vector<std::vector<std::string>> NotesByFrame(int count)
    {
        driver.SetTimeStep(0.1f);
        driver.SetDraw(UpdateRunningScripts);
        std::vector<std::vector<std::string>> frames;
        for (int i = 0; i < count; ++i)
        {
            driver.Frames(1);
            // The notes are taken after each single frame, so index i holds just what frame i
            // added and an idle frame gives an empty list.
            frames.push_back(TakeNotes());
        }
        g_graphRuntime.runningScripts.clear();
        return frames;
    }
};

TEST_F(ScriptExport, BuiltInNodesAndLinksHaveAFixedForm)
{
    // The entry node is created with the counter at 7 and the timer with it back at 1. The export
    // still calls them n1 and n2, so variable names follow the order of creation and not the node
    // ids.
    graph.nextNodeId = 7;
    const int entry = graph.CreateNode(NodeType::Entry, {12.5f, -3}).id;
    graph.nextNodeId = 1;
    const int timer = Add(NodeType::Timer, {{"duration", "2s"}});
    Add(NodeType::KeyPress);
    Add(NodeType::MouseClick, {{"button", "Right"}, {"kind", "mouse_up"}});
    Add(NodeType::MoveTo, {{"duration", "2"}});
    // These are the sixth and seventh nodes. They give no line in the script but use up their
    // numbers, which is why the expected text goes from n5 to n8.
    Add(NodeType::Lerp);
    Add(NodeType::AutoFunction);
    Add(NodeType::Behavior);
    graph.CreateVariableGetNode("baseGizmoSize", {});
    graph.CreateLink(timer, "then", entry, "exec");
    // Both ends of this link are missing, yet it gives one warning, about node 99, because the
    // source end is checked first. The next link has a valid source and so reaches the warning
    // about its target, 98.
    graph.CreateLink(99, "a", 98, "b");
    graph.CreateLink(entry, "a", 98, "b");

    EXPECT_EQ(Exported(), WithCrLf(R"lua(function BuildGraph(ctx)
    local n1 = ctx:CreateEntryNode(ImVec2(12.5, -3))
    local n2 = ctx:CreateTimerNode(ImVec2(0, 0))
    local node = ctx:GetNodeById(n2)
    if node then
        node:set_property("duration", "2s")
    end
    -- Warning: invalid key kind: "execution", fallback to 'key_down'
    local n3 = ctx:CreateKeyPressNode("A", "key_down", ImVec2(0, 0))
    local n4 = ctx:CreateMouseClickNode("Right", "mouse_up", ImVec2(0, 0))
    local n5 = ctx:CreateMoveToNode(ImVec2(0, 0))
    local node = ctx:GetNodeById(n5)
    if node then
        node:set_property("duration", "2")
    end
    local node = ctx:GetNodeById(n5)
    if node then
        node:set_property("value", "0.0")
    end
    -- Unknown node: "Unknown" (type = 20)
    local n8 = ctx:CreateNodeFromAutoFunction("Unknown", ImVec2(0, 0))
    local n9 = ctx:CreateVariableGetNode("baseGizmoSize", ImVec2(0, 0))
    ctx:CreateLink(n2, "then", n1, "exec")
    -- Warning: Missing fromNodeId in idToVar: 99
    -- Warning: Missing toNodeId in idToVar: 98
end
)lua"));
}

TEST_F(ScriptExport, VariablesKeepTheirValueUnlessTheGraphWritesThem)
{
    // A text that reads as a number goes out as a bare literal. The next one, "1 + f()", is not a
    // number and is quoted, so running the script cannot evaluate it as Lua code.
    graph.CreateVariableNode("loose", "float", "-2.5e3", {});
    graph.CreateVariableNode("code", "float", "1 + f()", {});
    graph.CreateVariableNode("flag", "bool", "yes", {});
    const int read = graph.CreateVariableNode("read", "int", "4", {});
    // A set node writes this variable, so its declared 4 is exported as an empty value and no
    // SetVariable line follows.
    graph.CreateVariableNode("written", "int", "4", {});
    const int setter = graph.CreateVariableSetNode("written", {});
    At(setter).set_property("value", "5");
    // The link ends at the exec pin, so the value pin is still free and the typed-in 5 has to be
    // exported as a property.
    graph.CreateLink(read, "value", setter, "exec");

    EXPECT_EQ(Exported(), WithCrLf(R"lua(function BuildGraph(ctx)
    local n1 = ctx:CreateVariableNode("loose", "float", "-2.5e3", ImVec2(0, 0))
    ctx:SetVariable("loose", -2.5e3)
    local n2 = ctx:CreateVariableNode("code", "float", "1 + f()", ImVec2(0, 0))
    ctx:SetVariable("code", "1 + f()")
    local n3 = ctx:CreateVariableNode("flag", "bool", "yes", ImVec2(0, 0))
    ctx:SetVariable("flag", false)
    local n4 = ctx:CreateVariableNode("read", "int", "4", ImVec2(0, 0))
    local n5 = ctx:CreateVariableNode("written", "int", "", ImVec2(0, 0))
    local n6 = ctx:CreateVariableSetNode("written", ImVec2(0, 0))
    local noden6 = ctx:GetNodeById(n6)
    if noden6 then
        noden6:set_property("input_type_value", "int")
        noden6:set_property("input_prop_value", "value")
        noden6:set_property("value", "5")
    end
    ctx:CreateLink(n4, "value", n6, "exec")
end
)lua"));

    // Now the value pin is fed by a link, which takes the place of the typed-in 5, so that
    // property must no longer appear. The searched text does not match the input_prop_value line,
    // where "value" is the second argument.
    graph.CreateLink(read, "value", setter, "value");
    EXPECT_THAT(Exported(), Not(HasSubstr(R"(set_property("value")")));
}

TEST_F(ScriptExport, AValueThatItsTypeCannotReadGoesOutAsWhatItsVariableHolds)
{
    const GraphGlobalsGuard guard;
    // Text that cannot be read leaves the declared value in force: "abc" keeps 7. Text that can be
    // read in part is converted: "2.5" in an int gives 2. GetVariable returns ints with six
    // decimals too, hence "7.000000".
    const std::array<const char*, 5> cases[] = {
        // name, type, declared, then typed in, what the exported graph holds
        {"exportCount", "int", "7", "abc", "7.000000"},
        {"exportSpeed", "float", "1.5", "fast", "1.500000"},
        {"exportHalf", "int", "3", "2.5", "2.000000"},
    };
    for (const auto& [name, type, declared, typed, held] : cases)
        static_cast<void>(SetVariableNodeValue(At(graph.CreateVariableNode(name, type, declared, {})), typed));
    graph.CreateVariableNode("exportOrphan", "int", "1", {});
    // With the variable gone from the table there is no held value to fall back on, so the
    // unreadable "none" goes out as the int default 0 and not as the declared 1.
    g_graphRuntime.variables.UnregisterVariable("exportOrphan");
    static_cast<void>(SetVariableNodeValue(graph.nodes.back(), "none"));

    EXPECT_THAT(Exported(), HasSubstr(R"(ctx:CreateVariableNode("exportOrphan", "int", "0", ImVec2(0, 0)))"));
    RunScript("exported.lua");
    // The index below needs a running graph, so the test stops here if the script did not start
    // one, and shows what Lua reported.
    ASSERT_EQ(g_graphRuntime.runningScripts.size(), 1u) << output.TakeErr();
    for (const auto& [name, type, declared, typed, held] : cases)
        EXPECT_EQ(g_graphRuntime.runningScripts[0]->GetVariable(name), held) << name;
    g_graphRuntime.runningScripts.clear();
}

TEST_F(ScriptExport, VariablesOfEveryTypeComeBackWithTheirValues)
{
    // Each type name doubles as the variable name, which keeps the names distinct. The values are
    // already in the form GetVariable returns, so input and result compare directly, and the quote
    // inside the string checks that the export escapes it.
    const std::pair<const char*, const char*> values[] = {{"bool", "true"},      {"int", "-3.000000"},
                                                          {"float", "2.500000"}, {"string", "a\"b"},
                                                          {"vec3", "1,2,3"},     {"vec2", "4,5"}};
    for (const auto& [type, value] : values)
        graph.CreateVariableNode(type, type, value, {});
    Exported();
    RunScript("exported.lua");

    for (const auto& [type, value] : values)
        EXPECT_EQ(g_graphRuntime.runningScripts.at(0)->GetVariable(type), value);
}

TEST_F(ScriptExport, AGraphWithMoreLocalsThanLuaAllowsStillLoads)
{
    // Each MoveTo takes two locals, so 99 of them and one more node are just as many as fit beside ctx.
    for (int i = 0; i < 99; ++i)
        graph.CreateLink(i, "done", Add(NodeType::MoveTo, {{"value", "3"}}), "exec");
    graph.links.RemoveAt(0);

    // Lua allows 200 local variables in a function. The first Tick brings the count to 99 * 2 + 1
    // + ctx = 200, which still fits; the second makes 201, so the export must switch to a form
    // without "local n1".
    for (const bool fits : {true, false})
    {
        Add(NodeType::Tick);
        EXPECT_EQ(Exported().find("local n1 = ") != std::string::npos, fits);
        RunScript("exported.lua");

        ASSERT_EQ(output.TakeErr(), "");
        const NodeGraphExecutor& rebuilt = *g_graphRuntime.runningScripts.at(0);
        // Nodes are compared in order and by their properties alone, while links are compared
        // whole, so the rebuilt links must name the same nodes and pins.
        EXPECT_TRUE(std::ranges::equal(rebuilt.nodes, graph.nodes, {}, &Node::properties, &Node::properties));
        EXPECT_TRUE(std::ranges::equal(rebuilt.links, graph.links));
    }
}

TEST_F(ScriptExport, AGraphMakesTheSameCallsAsAScriptAsAGraphFileAndExported)
{
    // In this script, after links a node to the exec pin and returns it, so chains can be nested,
    // and feed drives a float pin from a new variable node. The entry node fans out into a
    // condition, a setter, a move, a timer and a delay; tick, key and mouse start on their own.
    const std::string script = WriteScript("all.lua", R"(
        local function after(from, port, node) ctx:CreateLink(from, port, node, "exec") return node end
        local function feed(name, value, node, pin)
            ctx:CreateLink(ctx:CreateVariableNode(name, "float", value, at), "value", node, pin)
        end
        local entry = ctx:CreateEntryNode(at)

        local below = after(entry, "exec", ctx:CreateNodeFromAutoFunction("Below", at))
        feed("one", "1", below, "A")
        feed("two", "2", below, "B")
        local condition = after(below, "then0", ctx:CreateConditionalPassNode(at))
        ctx:CreateLink(below, "out_Below", condition, "condition")
        note(condition, "then0", "condition")

        ctx:CreateVariableNode("target", "float", "", at)
        local setter = after(entry, "exec", ctx:CreateVariableSetNode("target", at))
        ctx:GetNodeById(setter):set_property("value", "8")
        note(setter, "then0", "setter")

        local move = after(entry, "exec", ctx:CreateMoveToNode(at))
        feed("far", "10", move, "B")
        ctx:CreateLink(move, "result", after(move, "then", ctx:CreateNodeFromAutoFunction("Note", at)), "text")
        note(move, "done", "arrived")

        note(after(entry, "exec", ctx:CreateTimerNode(at)), "then", "timer")
        note(after(entry, "exec", ctx:CreateDelayInterpNode(at)), "then", "delay")
        note(ctx:CreateTickNode(at), "exec", "tick")
        note(ctx:CreateKeyPressNode("Space", "key_up", at), "exec", "key")
        note(ctx:CreateMouseClickNode("Right", "mouse_down", at), "exec", "mouse"))");

    RunScript("all.lua");
    const std::vector<std::string> asScript = Play();
    // Without this check the later comparisons would also pass if no graph noted anything. It asks
    // for a superset because the move also notes its running result as text.
    EXPECT_THAT(asScript,
                testing::IsSupersetOf({"condition", "setter", "arrived", "timer", "delay", "tick", "key", "mouse"}));

    // Built once more, without being started, to have a graph that has not run yet.
    lua::State state;
    BindRunnerApi(state);
    // Running the file just defines BuildGraph, so it has to succeed before the function is
    // fetched and called; the && keeps that order.
    ASSERT_TRUE(state.RunFile(script) && state.Global("BuildGraph").Call({lua::Value::Borrow(graph)}));

    const auto loaded = g_graphRuntime.runningScripts.emplace_back(std::make_shared<NodeGraphExecutor>());
    ASSERT_TRUE(SaveGraphToLua(graph, "all.graph.lua") && LoadGraphFromLua(*loaded, "all.graph.lua"));
    // Loading a graph file does not start it, so the entry nodes are fired by hand. RunScript
    // needs no such call.
    RunEntryNodes(*loaded);
    EXPECT_EQ(Play(), asScript);

    Exported();
    RunScript("exported.lua");
    EXPECT_EQ(Play(), asScript);
    EXPECT_EQ(*g_graphRuntime.variables.GetLocalVariable("target")->As<float>(), 8.0f);
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(ScriptExport, ATimedConditionASetterAGetAndATypedVariableCallAlikeRunSavedAndExported)
{
    const GraphGlobalsGuard guard;
    float& size = *GetRegisteredVarPtr<float>("baseGizmoSize");
    const struct Restore
    {
        // The first member refers to the live variable and the second copies its value at this
        // moment. The destructor puts the value back even when an ASSERT leaves the test early.
        float& value;
        float saved;
        ~Restore() { value = saved; }
    } restore{size, size};

    const int entry = Add(NodeType::Entry);
    const int timer = Add(NodeType::Timer, {{"duration", "0.3"}});
    const int condition = Add(NodeType::Condition);
    Feed(graph.CreateVariableNode("showArmed", "bool", "true", {}), condition, "condition");
    const int setter = graph.CreateVariableSetNode("baseGizmoSize", {});
    At(setter).set_property("value", "120");
    const int get = graph.CreateVariableGetNode("baseGizmoSize", {});
    const int count = graph.CreateVariableNode("showCount", "int", "4", {});
    // The set node comes before both notes in the chain, so the get node already reads 120 in the
    // same frame.
    Chain({entry, timer, condition, setter, Call("Note", {get}), Call("Note", {count})});
    Chain({entry, Add(NodeType::DelayInterp), Note("delay")});
    // Both files are written before anything runs, so neither can pick up state from a played
    // graph.
    ASSERT_TRUE(SaveGraphToLua(graph, "show.graph.lua"));
    Exported();

    const std::vector<std::string> timed = {"120.000000", "4.000000"};
    std::vector<std::vector<std::string>> expected(12);
    // With steps of 0.1 the 0.3 timer passes control on in frames 0 and 1 and stops after that.
    // The delay comes through once, in frame 9, when ten steps have added up to one second.
    expected[0] = expected[1] = timed;
    expected[9] = {"delay"};

    g_graphRuntime.runningScripts = {std::make_shared<NodeGraphExecutor>(graph)};
    RunEntryNodes(*g_graphRuntime.runningScripts[0]);
    EXPECT_EQ(NotesByFrame(12), expected);
    EXPECT_EQ(size, 120.0f);

    // The previous run left 120 in the variable. Putting the old value back makes sure that the
    // 120 seen next comes from this run's own set node.
    size = restore.saved;
    g_graphRuntime.runningScripts = {std::make_shared<NodeGraphExecutor>()};
    ASSERT_TRUE(LoadGraphFromLua(*g_graphRuntime.runningScripts[0], "show.graph.lua"));
    RunEntryNodes(*g_graphRuntime.runningScripts[0]);
    EXPECT_EQ(NotesByFrame(12), expected);

    size = restore.saved;
    RunScript("exported.lua");
    EXPECT_EQ(NotesByFrame(12), expected);
    EXPECT_EQ(size, 120.0f);
    EXPECT_EQ(output.TakeErr(), "");
}

} // namespace
