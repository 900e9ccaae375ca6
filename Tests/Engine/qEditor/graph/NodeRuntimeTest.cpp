/*
 * Builds small graphs, runs them with RunPass and reads the outcome from the texts that the "Note"
 * function collects. Most cases call Settle first, so that whatever a node keeps between passes is
 * already in place, then edit the graph directly and call Run for one more pass. The three cases
 * whose hook edits the graph do so from inside a running pass and settle nothing beforehand.
 * Expected values are picked so that a stale answer, or a fallback to the node's own property,
 * differs from the right one.
 */
#include "RunningGraphTest.h"
#include "graph/qPinResolution.h"

// Each case changes one thing that a node's kept values are worked out from, and nothing else, between passes that
// have settled, and sees the result that the change makes.

namespace
{

using testing::ElementsAre;

class NodeRuntime_ : public RunningGraphTest
{
protected:
    /// A float Variable node that reads the graph variable of its name, or else its own "value".
    int FloatVariable(const std::string& name, const std::string& value)
    {
        // Pushed straight into graph.nodes, with nothing written to graph.variables here, so each
        // case decides whether and when a variable of this name exists.
        Node& node = graph.nodes.push_back({.id = graph.AllocateNodeId(), .name = name, .type = NodeType::Variable});
        node.outputs = {{.name = "value", .isOutput = true}};
        node.set_property("kind", "variable");
        node.set_property("type", "float");
        node.set_property("value", value);
        return node.id;
    }

    /// Runs the node's pass three times, so that what the first pass adds is settled.
    void Settle(int nodeId)
    {
        for (int pass = 0; pass < 3; ++pass)
            RunPass(graph, nodeId);
        // Drops the notes of the settling passes, so that a later Run returns only what its own
        // pass added.
        notes.clear();
    }

    std::vector<std::string> Run(int nodeId)
    {
        RunPass(graph, nodeId);
        return TakeNotes();
    }

    // Initialised after the base class has set up the graph, so every case starts with an Entry
    // node of its own.
    const int entry = Add(NodeType::Entry);
};

TEST_F(NodeRuntime_, ALinkFromAnExistingNodeIntoAnUnlinkedPinIsFollowed)
{
    // The constant exists before the passes settle, which leaves the link as the only thing that
    // is new afterwards.
    const int text = Constant("string", "linked");
    const int note = Call("Note");
    Chain({entry, note});
    Settle(entry);

    Feed(text, note, "text");
    EXPECT_THAT(Run(entry), ElementsAre("linked"));
}

TEST_F(NodeRuntime_, AnExecutionLinkAddedAfterAPassIsFollowedInTheNext)
{
    const int first = Note("first");
    const int second = Note("second");
    Chain({entry, first});
    Settle(entry);

    graph.CreateLink(first, "then0", second, "exec");
    EXPECT_THAT(Run(entry), ElementsAre("first", "second"));
}

TEST_F(NodeRuntime_, AFunctionRegisteredAfterItsNodeRanIsCalled)
{
    constexpr char kName[] = "Test_RegisteredLate";
    // Built by hand, because CreateNodeFromAutoFunction gives no node for a name that is not
    // registered yet. The ports "exec" and "then0" are those that Chain links by.
    const int call = Add(NodeType::Behavior, {{"behavior", "call_func"}, {"func", kName}});
    At(call).inputs = {{"exec"}};
    At(call).outputs = {{.name = "then0", .isOutput = true}};
    Chain({entry, call, Note("after")});
    Settle(entry);

    AutoFunctionN<>(kName, [this] { notes.emplace_back("called"); }, {}, {});
    EXPECT_THAT(Run(entry), ElementsAre("called", "after"));
}

TEST_F(NodeRuntime_, AVariableNodeRenamedReadsTheVariableOfItsNewName)
{
    graph.variables["a"] = GraphValue(1.0f);
    graph.variables["b"] = GraphValue(2.0f);
    // Its own value is "0", so a rename that lost the variable would note "0.000000" and a stale
    // name "1.000000"; only "b" gives 2.
    const int variable = FloatVariable("a", "0");
    Chain({entry, Call("Note", {variable})});
    Settle(entry);

    At(variable).name = "b";
    EXPECT_THAT(Run(entry), ElementsAre("2.000000"));
}

TEST_F(NodeRuntime_, ACallRenamedPublishesUnderItsNewName)
{
    const int call = Call("Plus", {Constant("float", "1"), Constant("float", "2")});
    Chain({entry, call});
    Settle(entry);

    At(call).name = "Renamed";
    // RunPass rather than Run, since nothing is noted here: the result 1 + 2 is read from the
    // graph variable "result_" plus the node's name.
    RunPass(graph, entry);
    EXPECT_EQ(graph.GetVariable("result_Renamed"), "3.000000");
}

TEST_F(NodeRuntime_, AChangedPropertyIsReadAgain)
{
    const int variable = FloatVariable("unset", "1.5");
    Chain({entry, Call("Note", {variable})});
    Settle(entry);

    At(variable).set_property("value", "2.5");
    EXPECT_THAT(Run(entry), ElementsAre("2.500000"));
}

TEST_F(NodeRuntime_, AVariableAddedToTheGraphIsRead)
{
    const int variable = FloatVariable("late", "1");
    Chain({entry, Call("Note", {variable})});
    Settle(entry);

    graph.variables["late"] = GraphValue(4.0f);
    EXPECT_THAT(Run(entry), ElementsAre("4.000000"));
}

TEST_F(NodeRuntime_, ACallWhoseTypeChangedNoLongerAnswersWithItsResult)
{
    const int call = Call("Plus", {Constant("float", "1"), Constant("float", "2")});
    const int note = Call("Note", {call});
    // The call is run from itself, as no execution link leads to it. Its result, 3, is then there
    // for the note's passes to read.
    Settle(call);
    Settle(note);

    // A node without behaviour gives the graph variable named like its port, which the call wrote last.
    At(call).type = NodeType{9};
    // Replaces the 3 that the call left in this variable, so "3.000000" in the note would mean
    // that the call's kept result still answers.
    graph.variables["out_Plus"] = GraphValue(7.0f);
    EXPECT_THAT(Run(note), ElementsAre("7.000000"));
}

TEST_F(NodeRuntime_, ANodeDeletedAndItsIdReusedIsTheOneThatIsRead)
{
    const int source = Constant("string", "old");
    const int note = Call("Note", {source});
    Chain({entry, note});
    Settle(entry);

    graph.nodes.Remove(source);
    // The link made by Call names its source by id and port, so the new node takes it over by
    // having the same id and an output "value".
    Node& reused = graph.nodes.push_back({.id = source, .name = "reused", .type = NodeType::Variable});
    reused.outputs = {{.name = "value", .isOutput = true}};
    reused.set_property("kind", "variable");
    reused.set_property("type", "string");
    reused.set_property("value", "new");
    EXPECT_THAT(Run(entry), ElementsAre("new"));
}

TEST_F(NodeRuntime_, ANodeDeletedAndItsIdReusedIsTheOneThatRunsNext)
{
    const int next = Note("old");
    const int replacement = Call("Hook");
    hook = [this] { notes.emplace_back("new"); };
    Chain({entry, next});
    Settle(entry);

    graph.nodes.Remove(next);
    // The old node is removed first, which frees its id. The link from the entry still points at
    // that id and now leads to the "Hook" call.
    graph.nodes.ChangeId(At(replacement), next);
    EXPECT_THAT(Run(entry), ElementsAre("new"));
}

TEST_F(NodeRuntime_, ACallThatGrowsTheGraphUnderItsOwnNodeStillPassesOn)
{
    const int grower = Call("Hook");
    Chain({entry, grower, Note("after")});
    hook = [this] {
        // Adds many nodes while the call's own node is being run. The walk still needs that node's
        // links afterwards to reach "after", so it must not depend on the node staying where it
        // was in storage.
        for (int i = 0; i < 1000; ++i)
            graph.CreateNode(NodeType::Tick, {});
    };
    EXPECT_THAT(Run(entry), ElementsAre("after"));
}

TEST_F(NodeRuntime_, ALinkThatACallAddsToANodeOnTheWalkIsFollowedWhenTheWalkComesBack)
{
    const int added = Note("added");
    Chain({entry, Call("Hook")});
    // The entry's only link is already being followed when this one is added, so "added" runs only
    // if the walk looks at the entry's links again after the call returns.
    hook = [&] { graph.CreateLink(entry, "exec", added, "exec"); };
    EXPECT_THAT(Run(entry), ElementsAre("added"));
}

TEST_F(NodeRuntime_, ANodeThatACallReplacesUnderItsIdIsTheOneThatRunsWhenTheWalkComesBack)
{
    AutoFunctionN<>("Test_Replacement", [this] { notes.emplace_back("new"); }, {}, {});
    const int old = Note("old");
    const int replacement = Call("Test_Replacement");
    // The order of the two chains matters: the entry's first link runs the hook, which swaps the
    // target of the second link before the walk gets there.
    Chain({entry, Call("Hook")});
    Chain({entry, old});
    hook = [&] {
        graph.nodes.Remove(old);
        graph.nodes.ChangeId(At(replacement), old);
    };
    EXPECT_THAT(Run(entry), ElementsAre("new"));
}

TEST_F(NodeRuntime_, ACopiedGraphReadsItsOwnNodes)
{
    const int variable = FloatVariable("shared", "0");
    const int note = Call("Note", {variable});
    Chain({entry, note});
    graph.variables["shared"] = GraphValue(1.0f);
    Settle(entry);

    NodeGraphExecutor copy = graph;
    copy.variables["shared"] = GraphValue(5.0f);
    // Tells the two graphs apart: a copy that still read the original's nodes or variables would
    // fall back to the value "0" and note "0.000000" instead of 5.
    graph.variables.erase("shared");
    RunPass(copy, entry);
    EXPECT_THAT(TakeNotes(), ElementsAre("5.000000"));
}

#ifndef NDEBUG
TEST(NodeRuntimeDeathTest, TheTypeOfAnInputAskedBeforeItsSourceStopsADebugBuild)
{
    // This style starts the test program anew for the dying statement instead of only forking it,
    // which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    NodeGraphExecutor graph;
    Node& node = graph.nodes.push_back({.id = 1, .inputs = {{.name = "in"}}});
    EXPECT_DEATH(MakeNodeEvalContext(node, graph).TypeOfInput(0), "Ask SourceOfInput for an input before");
}
#endif

} // namespace
