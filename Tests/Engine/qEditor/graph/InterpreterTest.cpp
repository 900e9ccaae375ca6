/*
 * Checks how a pass walks the graph: execution starts at an Entry node and follows links depth
 * first, while nodes fetch their inputs through data links. Calls leave results in the graph's
 * variables and push them to unlinked pins of the next node, and setters write to the graph and
 * the registries. Most tests chain nodes behind the fixture's entry, run the entries and compare
 * the notes made on the way. Others cover the limits of a pass, such as failures, cycles, very
 * long chains, forks that multiply and functions that change the graph while it runs.
 */
#include "GraphGlobalsGuard.h"
#include "RunningGraphTest.h"
#include "graph/qGraph.h"

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Interpreter : public RunningGraphTest
{
protected:
    int Int(int value) { return Constant("int", std::to_string(value)); }

    // A condition whose value comes from `source` through a link. The caller still has to chain
    // it, since only a condition reached by execution passes on.
    int If(int source)
    {
        const int condition = Add(NodeType::Condition);
        Feed(source, condition, "condition");
        return condition;
    }

    const int entry = Add(NodeType::Entry);
};

TEST_F(Interpreter, RunsDepthFirstInLinkOrderPastDanglingLinks)
{
    // Made before "a" and "b" but linked last, so that running by id or by creation order would
    // give a different result.
    const int last = Note("c");
    Chain({entry, Note("a"), Note("b")});
    graph.CreateLink(entry, "exec", 999, "exec");
    // The entry passes execution on through "exec" only, so a link from any other port is not
    // followed.
    graph.CreateLink(entry, "other", Note("never"), "exec");
    // A node of an unknown type does nothing itself and passes execution on to "c".
    Chain({entry, Add(NodeType{9}), last});

    EXPECT_TRUE(RunEntryNodes(graph));
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
}

TEST_F(Interpreter, ConstantsOfEveryTypeReachAFunction)
{
    // Static because the function below must be a plain pointer, and a lambda that converts to one
    // cannot capture a local.
    static std::tuple<std::string, int, float, bool, Vec3, Vec2> received;
    AutoFunctionAny(
        "TakeAll",
        +[](const std::string& s, int i, float f, bool b, Vec3 v3, Vec2 v2) { received = {s, i, f, b, v3, v2}; },
        {"s", "i", "f", "b", "v3", "v2"});
    // The string holds a comma and quotes, which must arrive as they are and not split or end the
    // argument.
    Chain({entry, Call("TakeAll", {Constant("string", "Tools, \"main\""), Int(-3), Constant("float", "0.25"),
                                   Constant("bool", "true"), Constant("vec3", "1,2.5,3"), Constant("vec2", "4,5")})});
    RunEntryNodes(graph);
    EXPECT_EQ(received, std::tuple("Tools, \"main\"", -3, 0.25f, true, Vec3{1, 2.5f, 3}, Vec2{4, 5}));
}

TEST_F(Interpreter, ResultsOfEveryTypeReachAFunction)
{
    AutoFunctionAny("Shift", &VEC3_ADD, {"a", "b"});
    AutoFunctionAny("VectorText", &VEC3_TO_STRING, {"val"});
    AutoFunctionAny("Not", &LOGIC_NOT, {"A"});
    const int shift = Call("Shift", {Constant("vec3", "1,2,3"), Constant("vec3", "0.5,0,1")});
    const int text = Call("VectorText", {shift});
    const int below = Call("Below", {Int(2), Int(1)});
    const int negated = Call("Not", {below});
    // Each call stands ahead of the calls that read it. 2 < 1 is false, so its negation is noted
    // as "true".
    Chain({entry, shift, below, text, negated, Call("Note", {text}), Call("Note", {negated})});

    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("(1.5, 2, 4)", "true"));
}

TEST_F(Interpreter, TwoCallsOfOneFunctionKeepTheirOwnResults)
{
    const int left = Call("Plus", {Int(1), Int(2)});
    const int right = Call("Plus", {Int(3), Int(4)});
    Chain({entry, left, right, Call("Times", {left, right})});

    RunEntryNodes(graph);
    // 3 * 7 = 21 needs both sums at once, so each call must be read through its own node.
    EXPECT_EQ(graph.GetVariable("out_Times"), "21.000000");
    // This variable is named after the function and shared by both calls, so it holds the later
    // sum, 3 + 4.
    EXPECT_EQ(graph.GetVariable("result_Plus"), "7.000000");
    EXPECT_EQ(At(left).get_property("output_type_result"), "Number");
}

TEST_F(Interpreter, CallGivesNothingBeforeItHasRunAndItsLastResultAfterwards)
{
    const int later = Call("Plus", {Int(3), Int(4)});
    // The reader comes before the call it reads. The first run notes "0", as `later` has no result
    // yet; the second notes the 7 left from the first. The 2 of the other Plus never shows up,
    // although it is the same function.
    Chain({entry, Call("Plus", {Int(1), Int(1)}), Add(NodeType::Lerp), Call("Note", {later}), later});

    RunEntryNodes(graph);
    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("0", "7.000000"));
}

TEST_F(Interpreter, ResultIsPushedToTheUnlinkedPinsOfTheNextNode)
{
    Chain({entry, Call("Plus", {Int(1), Int(2)}), Call("Note"), Call("Plus", {Int(5), Int(5)}), Note("linked"),
           Call("Note")});
    RunEntryNodes(graph);
    // The first sum reaches the unlinked pin. The second, 10, meets a linked pin and is dropped,
    // so the last Note still gets the 3: a pushed result stays available beyond the node it was
    // pushed to.
    EXPECT_THAT(notes, ElementsAre("3.000000", "linked", "3.000000"));
}

TEST_F(Interpreter, ArgumentsAndPushedResultsFollowPinNamesWhateverTheOrderOfThePins)
{
    // `swapped` has its pins in the other order than its parameters, and `next` in the other order than `swapped`.
    const int swapped = Call("Below");
    // Position 0 is the exec pin, so this exchanges A and B. Passing arguments by position would
    // compute 2 < 1 instead of 1 < 2.
    std::swap(At(swapped).inputs.at(1), At(swapped).inputs.at(2));
    Feed(Int(1), swapped, "A");
    Feed(Int(2), swapped, "B");
    const int next = Call("Below");
    Chain({entry, swapped, next, Call("Note"), NoteOutput(swapped, At(swapped).outputs.at(0).name)});
    RunEntryNodes(graph);
    // The result is not pushed to the pins that `swapped` was fed itself, so `next` compares 0 with 0.
    EXPECT_THAT(notes, ElementsAre("false", "true"));
}

TEST_F(Interpreter, VariableFeedsAnyNumberOfPinsInOnePass)
{
    const int yes = Constant("bool", "true");
    // One constant feeds three pins. Reading must not use it up, and the 3 pushed in between must
    // not replace it at the last Note.
    Chain({entry, Call("Note", {yes}), Call("Plus", {Int(1), Int(2)}), Call("Note"), If(yes), Call("Note", {yes})});
    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("true", "3.000000", "true"));
}

TEST_F(Interpreter, ConditionPassesOnlyABoolTrueAndOnlyWhenReached)
{
    const int holds = Call("Below", {Int(1), Int(2)});
    const int fails = Call("Below", {Int(2), Int(1)});
    Chain({entry, holds, fails});
    const int open = If(holds);
    Chain({entry, open, Note("1 < 2")});
    // A false bool, the number 1 and the text "true" all keep the condition shut; nothing is
    // converted to a bool.
    for (const int source : {fails, Int(1), Constant("string", "true")})
        Chain({entry, If(source), Note("wrong")});

    RunEntryNodes(graph);
    // A pass that begins at the condition has not reached it by execution, so no second note
    // appears although its input is true.
    RunPass(graph, open);
    EXPECT_THAT(notes, ElementsAre("1 < 2"));
}

TEST_F(Interpreter, OnlyBehaviorNodesRunTwiceAndThenWithoutInputs)
{
    const int second = Add(NodeType::Entry);
    const int shared = Note("shared");
    const int relay = Chain({Add(NodeType::Lerp), Note("behind relay")});
    for (const int start : {entry, second})
    {
        // The second entry reaches the same call again. It runs, but without its inputs, so it
        // notes "0", which is what an unfed text pin gives here.
        Chain({start, shared});
        // The relay is no Behavior node and runs once for all entries, so the note behind it is
        // not repeated.
        Chain({start, relay});
    }
    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("shared", "behind relay", "0"));
}

TEST_F(Interpreter, ABranchThatJoinsLaterStillRunsWithItsInputs)
{
    const int join = Note("join");
    // Chain returns its first node, so this is the "branch" note with `join` behind it.
    const int branch = Chain({Note("branch"), join});
    Chain({entry, join});
    Chain({entry, branch});
    RunEntryNodes(graph);
    // The direct link is older, so `join` runs first. The branch still gets its own input, and
    // only the second visit to `join` goes without.
    EXPECT_THAT(notes, ElementsAre("join", "branch", "0"));
}

TEST_F(Interpreter, ReadingANodesOutputDoesNotUseUpItsTurn)
{
    graph.CreateVariableNode("x", "int", "1", {});
    const int setter = graph.CreateVariableSetNode("x", {});
    const int delay = Add(NodeType::DelayInterp);
    Feed(Int(7), setter, "value");
    // Both outputs are read before their nodes are executed. Had reading marked them as run, the
    // setter would leave x at 1 and the delay would not start.
    Chain({entry, NoteOutput(setter, "result"), NoteOutput(delay, "progress"), setter, delay});

    RunEntryNodes(graph);
    EXPECT_EQ(graph.GetVariable("x"), "7.000000");
    EXPECT_EQ(At(delay).get_property("active"), "true");
}

TEST_F(Interpreter, UnknownFunctionPassesOnButAnUnnamedOneStops)
{
    const int unknown = Call("Hook");
    const int unnamed = Call("Hook");
    // A name that is not registered is skipped over, while a call without the property ends its
    // path.
    At(unknown).set_property("func", "Gone");
    At(unnamed).properties.erase("func");
    Chain({entry, unknown, Note("passed"), unnamed, Note("stopped")});
    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("passed"));
}

TEST_F(Interpreter, SetterWritesTheGraphAndTheRegistryLocalFirst)
{
    static int hidden = -1;
    static bool flag = false;
    // The same name as the graph's variable below, but in the global registry: the setter must
    // find the local one first and leave this at -1.
    RegisterVariable("total", &hidden, VarType::Int);
    RegisterVariable("flag", &flag, VarType::Bool);
    const int total = graph.CreateVariableNode("total", "int", "10", {});
    const int sum = Call("Plus", {total, Int(5)});
    const int setTotal = graph.CreateVariableSetNode("total", {});
    const int setFlag = graph.CreateVariableSetNode("flag", {});
    // This setter has no link on its value and takes it from the property. The flag is registered
    // globally only, so that is where it is written.
    At(setFlag).set_property("value", "true");
    Feed(sum, setTotal, "value");
    Chain({entry, setFlag, sum, setTotal, Call("Note", {total})});

    RunEntryNodes(graph);
    EXPECT_TRUE(flag);
    RunEntryNodes(graph);
    // Each run reads what the last one wrote: 10 + 5 = 15, then 15 + 5 = 20.
    EXPECT_THAT(notes, ElementsAre("15", "20"));
    EXPECT_EQ(*g_graphRuntime.variables.GetLocalVariable("total")->As<int>(), 20);
    EXPECT_EQ(hidden, -1);
}

TEST_F(Interpreter, SetterThatExecutionDidNotReachSaysSo)
{
    const GraphGlobalsGuard guard;
    graph.CreateVariableNode("x", "int", "1", {});
    const int setter = graph.CreateVariableSetNode("x", {});
    // Starting the pass at the setter does not count as reaching it through execution. The message
    // tells a setter without an exec link from one whose link was not used in this pass.
    RunPass(graph, setter);
    EXPECT_EQ(output.TakeOut(), "[SETTER SKIPPED] no exec connected: x\n");

    Chain({entry, setter});
    RunPass(graph, setter);
    EXPECT_EQ(output.TakeOut(), "[SETTER SKIPPED] has exec, but not triggered: x\n");
    EXPECT_FALSE(graph.variables.contains("x"));
}

TEST_F(Interpreter, ExpressionNodeComputesItsOutputs)
{
    const int node = Add(
        NodeType::Behavior,
        {{"kind", "execution"}, {"input_type_n", "float"}, {"output_expr_twice", "n * 2"}, {"output_expr_same", "n"}});
    // Replaces the node's pins, as the expressions refer to the input by its name, n.
    At(node).inputs = {{"n"}};
    Feed(Int(4), node, "n");
    Chain({entry, node});
    // Each output_expr_ property defines an output named by the rest of the key, here "twice" with
    // 4 * 2 = 8, and its value is also found as a graph variable.
    graph.CreateLink(node, "then0", NoteOutput(node, "twice"), "exec");

    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("8.000000"));
    EXPECT_EQ(graph.GetVariable("same"), "4.000000");
}

TEST_F(Interpreter, ExecutedVariableNodeGoesBackToItsInitialValue)
{
    const int speed = graph.CreateVariableNode("speed", "float", "1.5", {});
    graph.SetVariable("speed", "9");
    // Reached by execution, the node resets the variable, so the 9 is gone before the note reads
    // it. Merely reading a variable node through a data link does not do this.
    Chain({entry, speed, Call("Note", {speed})});
    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("1.500000"));
    EXPECT_EQ(output.TakeOut(), "[ExecuteNode] Variable 'speed' := 1.500000 (type: Number)\n");
}

TEST_F(Interpreter, FailureEndsOnlyItsOwnEntrysPassAndIsReportedOnce)
{
    const GraphGlobalsGuard guard;
    // A variable node without a type and with the text "abc" throws when executed. That cuts off
    // "after", but the next entry still gets its own pass.
    Chain({entry, Note("before"), Add(NodeType::Variable, {{"initial", "abc"}}), Note("after")});
    Chain({Add(NodeType::Entry), Note("second entry")});

    // False tells the caller that at least one entry failed, even though the other ran to its end.
    EXPECT_FALSE(RunEntryNodes(graph));
    EXPECT_THAT(notes, ElementsAre("before", "second entry"));
    const std::string errors = output.TakeErr();
    EXPECT_THAT(errors, HasSubstr("[Lua] Exception: "));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

TEST_F(Interpreter, CallTakesTheFirstRecordOfItsNameThatHasAnInvoker)
{
    const GraphGlobalsGuard guard;
    // The registry only grows, so the test keeps to a name of its own.
    constexpr char kName[] = "Test_FirstHasNoInvoker";
    // The registry outlives the test, so the empty record is added only if the name is not there
    // yet. It has to come before the one registered below, or the call would not have to skip it.
    if (!FindFunctionRecord(kName))
        GetFunctionRegistry().push_back({.name = kName});
    AutoFunctionN<>(kName, [this] { notes.emplace_back("called"); }, {}, {});

    Chain({entry, Call(kName), Note("passed on")});
    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("called", "passed on"));
}

TEST_F(Interpreter, ChainOfTenThousandCallsAndConditionsRunsToItsEnd)
{
    const int one = Int(1);
    const int yes = Constant("bool", "true");
    int sum = Int(0);
    int last = entry;
    // Each turn adds a sum that reads the sum before it and a gate that execution must pass, so
    // the path is 20,000 nodes deep. A walk that called itself for each node would nest as deeply.
    for (int i = 0; i < 10'000; ++i)
    {
        sum = Call("Plus", {sum, one});
        const int gate = If(yes);
        Chain({last, sum, gate});
        last = gate;
    }
    EXPECT_TRUE(RunEntryNodes(graph));
    // All sums share this variable name, so it holds the last one, 10,000 times 1.
    EXPECT_EQ(graph.GetVariable("out_Plus"), "10000.000000");
}

TEST_F(Interpreter, CycleOfCallsStopsWhereItCloses)
{
    const int first = Note("a");
    // Execution comes back to "a" while still on the path that started there, so it stops instead
    // of running it again. It then goes on with the second link of "a", to "c".
    Chain({entry, first, Note("b"), first});
    Chain({first, Note("c")});
    RunEntryNodes(graph);
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(Interpreter, ForksThatRejoinCannotHangAPass)
{
    hook = [] {};
    int last = entry;
    for (int i = 0; i < 64; ++i)
    {
        const int next = Call("Hook");
        // Linking the same pair twice doubles the number of paths at each step, which gives 2^64
        // over 64 steps. Following them all would never end.
        Chain({last, next});
        Chain({last, next});
        last = next;
    }
    Chain({entry, Note("still runs")});

    // Reaching the limit is reported as an error text but does not fail the run, and the entry's
    // next link is still followed.
    EXPECT_TRUE(RunEntryNodes(graph));
    EXPECT_THAT(notes, ElementsAre("still runs"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("Too many paths"));
}

TEST_F(Interpreter, CalledFunctionMayGrowOrEmptyTheGraph)
{
    const int call = Call("Hook");
    Chain({entry, call, Note("old")});
    // Adds nodes and links while the call is being executed. Links are followed as they stand
    // after the function returns, so "new" already runs in this pass, after the older "old".
    hook = [&] {
        for (int i = 0; i < 100; ++i)
            graph.CreateLink(call, "unused", Add(NodeType::Lerp), "exec");
        Chain({call, Note("new")});
    };
    RunEntryNodes(graph);
    EXPECT_THAT(TakeNotes(), ElementsAre("old", "new"));

    // Now the function removes the very node that is being executed. The pass finds nothing to
    // follow and ends without failing.
    hook = [&] {
        graph.nodes.clear();
        graph.links.clear();
    };
    EXPECT_TRUE(RunEntryNodes(graph));
    EXPECT_THAT(notes, IsEmpty());
}

} // namespace

TEST_F(Interpreter, ACallThatHasRunPublishesUnderItsNameAndOutputAsTheyAreNow)
{
    const int call = Call("Plus", {Int(2), Int(3)});
    Chain({entry, call});
    RunEntryNodes(graph); // The first run notes the type of the result; the second changes nothing.
    RunEntryNodes(graph);
    EXPECT_EQ(graph.GetVariable(std::string(VariablePrefix::kResult) + "Plus"), "5.000000");

    // The name under which a result is published is read at each run, so a rename takes effect
    // even though the call computes the same value as before.
    graph.GetNodeById(call)->name = "Renamed";
    RunEntryNodes(graph);
    EXPECT_EQ(graph.GetVariable(std::string(VariablePrefix::kResult) + "Renamed"), "5.000000");

    graph.GetNodeById(call)->set_property(NodeProperty::kOutputVariable, "elsewhere");
    RunEntryNodes(graph);
    EXPECT_EQ(graph.GetVariable("elsewhere"), "5.000000");

    // With the variables gone, a run has to write the result again although neither the call nor
    // its inputs changed. It appears only under the current output name, so the old "out_Plus"
    // does not come back.
    graph.variables.clear();
    RunEntryNodes(graph);
    EXPECT_EQ(graph.GetVariable("elsewhere"), "5.000000");
    EXPECT_FALSE(graph.variables.contains("out_Plus"));
}
