/*
 * Checks what one update of a running graph fires for key, mouse, tick, timer, delay and move
 * nodes. A test wires nodes with the inherited helpers, starts them through the Entry node where
 * it needs to, then calls the update directly and compares the notes that the graph's Note calls
 * leave behind. Taken together, the expected notes show the order within a frame: timers count
 * down first, then ticks fire, then delays and moves advance. A node started by a tick can
 * therefore finish in the same frame only if its kind comes later in that order.
 */
#include "GraphGlobalsGuard.h"
#include "RunningGraphTest.h"
#include "graph/qGraphEvents.h"

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GraphEvents : public RunningGraphTest
{
protected:
    // The entry member is added before this body runs, so the graph already holds one node here.
    GraphEvents()
    {
        // Makes the update forget which keys and buttons it has seen held, so that a press made by
        // a test counts as new.
        graph.ResetInputStates();
        driver.Frames(3);
    }

    /// Fires the Entry nodes; from now on a frame takes `seconds`.
    void Start(float seconds)
    {
        // The entries run before the new step is set, so the first time step of this length is the
        // one taken by the next update.
        RunEntryNodes(graph);
        // Updates are called without a UI frame in between, so the step is written to ImGui by
        // hand as well as given to the driver.
        ImGui::GetIO().DeltaTime = seconds;
        driver.SetTimeStep(seconds);
    }

    /// The notes of `count` updates.
    std::vector<std::string> Update(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            UpdateGraphEvents(graph);
        // Taking the notes also empties them, so each call returns only what its own updates
        // added, plus anything noted since the last call.
        return TakeNotes();
    }

    // As the first node of the graph it takes id 1, and the first node a test adds gets id 2,
    // which the message expected in the MoveTo test depends on.
    const int entry = Add(NodeType::Entry);
};

TEST_F(GraphEvents, KeyNodesFireOnPressHoldAndRelease)
{
    Chain({Add(NodeType::KeyPress, {{"key", "A"}, {"kind", "key_down"}}), Note("down")});
    // Never noted: the first key_down node on a key uses up the press, while key_held nodes fire
    // in every update the key is down.
    Chain({Add(NodeType::KeyPress, {{"key", "A"}, {"kind", "key_down"}}), Note("second on the same key")});
    Chain({Add(NodeType::KeyPress, {{"key", "A"}, {"kind", "key_held"}}), Note("held")});
    Chain({Add(NodeType::KeyPress, {{"key", "Space"}, {"kind", "key_up"}}), Note("up")});
    // Key names are matched with their case, so "a" names no key and the node stays silent.
    Chain({Add(NodeType::KeyPress, {{"key", "a"}, {"kind", "key_held"}}), Note("unknown key")});
    Chain({Add(NodeType::KeyPress), Note("no event chosen")});

    EXPECT_THAT(Update(), IsEmpty());
    driver.KeyDown(UIKey::A);
    driver.KeyDown(UIKey::Space);
    EXPECT_THAT(Update(2), ElementsAre("down", "held", "held"));
    // A is still held, but with its state forgotten the next update takes it for a new press, so
    // "down" is noted a second time.
    graph.ResetInputStates();
    EXPECT_THAT(Update(), ElementsAre("down", "held"));
    driver.KeyUp(UIKey::A);
    driver.KeyUp(UIKey::Space);
    // Two updates give one "up": the release is seen in the first and is over by the second.
    EXPECT_THAT(Update(2), ElementsAre("up"));
}

TEST_F(GraphEvents, MouseNodesFireOnPressHoldAndRelease)
{
    const int down = Add(NodeType::MouseClick, {{"kind", "mouse_down"}});
    Chain({down, NoteOutput(down, "triggered")});
    Chain({Add(NodeType::MouseClick, {{"kind", "mouse_held"}}), Note("held")});
    Chain({Add(NodeType::MouseClick, {{"button", "Right"}, {"kind", "mouse_up"}}), Note("up")});
    Chain({Add(NodeType::MouseClick, {{"button", "left"}, {"kind", "mouse_held"}}), Note("unknown button")});

    driver.Press(kMouseLeft);
    driver.Press(kMouseRight);
    EXPECT_THAT(Update(2), ElementsAre("true", "held", "held"));
    // The output is true only in the update that saw the press. The second update sets it back,
    // although the button is still held.
    EXPECT_EQ(graph.GetVariable("triggered_" + std::to_string(down)), "false");
    driver.Release(kMouseLeft);
    driver.Release(kMouseRight);
    EXPECT_THAT(Update(2), ElementsAre("up"));
}

TEST_F(GraphEvents, TimerFiresEveryFrameUntilItsTimeIsUsedUp)
{
    const int timer = Add(NodeType::Timer, {{"duration", "0.5"}});
    Chain({entry, timer, Note("running")});
    Start(0.1f);
    // Executing an idle timer only starts it; what lies behind it waits for the updates.
    EXPECT_THAT(notes, IsEmpty());
    // Of the 0.5 seconds, 0.4, 0.3, 0.2 and 0.1 are left after four updates, and each of them
    // fires. The fifth uses up the rest, which stops the timer without firing.
    EXPECT_THAT(Update(10), SizeIs(4));
    EXPECT_EQ(At(timer).get_property("active"), "false");
}

TEST_F(GraphEvents, ExecutingARunningTimerCountsItDownToo)
{
    const int timer = Add(NodeType::Timer);
    Chain({entry, timer, Note("running")});
    Start(0.25f);
    // Executing the timer again while it runs takes a step off it, 1 - 0.25 = 0.75, and passes
    // execution on at once, hence one note without any update.
    RunEntryNodes(graph);
    EXPECT_THAT(notes, SizeIs(1));
    EXPECT_EQ(At(timer).get_property("remaining_time"), "0.750000");
}

TEST_F(GraphEvents, DelayReportsProgressAndFiresOnceAfterAComputedDuration)
{
    const int duration = Call("Plus", {Constant("int", "1"), Constant("int", "1")});
    const int delay = Add(NodeType::DelayInterp);
    graph.CreateLink(duration, "out_Plus", delay, "duration");
    // The sum is 1 + 1 = 2 seconds, which at 0.5 seconds a frame is four updates.
    Chain({entry, duration, Add(NodeType::Lerp), delay, Note("done")});
    Chain({Add(NodeType::Tick), NoteOutput(delay, "progress")});

    Start(0.5f);
    // The tick comes before the delay in a frame, so it notes the progress of the frame before:
    // "0" while the delay is moving to 0.25. In the fourth update it notes 0.75, and then the
    // delay completes and fires "done" once.
    EXPECT_THAT(Update(6), ElementsAre("0", "0.250000", "0.500000", "0.750000", "done", "1.000000", "1.000000"));
}

TEST_F(GraphEvents, MoveToStepsToItsTargetAndIgnoresASecondStart)
{
    const int move = Add(NodeType::MoveTo);
    Feed(Constant("float", "10"), move, "A");
    Feed(Constant("float", "2"), move, "B");
    Feed(Constant("int", "2"), move, "duration");
    graph.CreateVariableNode("height", "float", "0", {});
    const int setter = graph.CreateVariableSetNode("height", {});
    graph.CreateLink(move, "result", setter, "value");
    Chain({entry, move, setter, NoteOutput(move, "result")});
    graph.CreateLink(move, "done", Note("done"), "exec");

    Start(0.5f);
    // A quarter of the way from 10 to 2 is 10 - 8 * 0.25 = 8.
    EXPECT_THAT(Update(), ElementsAre("8.000000"));
    // The move is under way, so this start changes nothing: the values go on from 8, and the
    // activation message below appears once.
    RunEntryNodes(graph);
    EXPECT_THAT(Update(5), ElementsAre("6.000000", "4.000000", "done"));
    // The last step reaches the target through "done" instead of "then". The setter hangs on
    // "then", so the variable keeps the value of the step before.
    EXPECT_EQ(graph.GetVariable("height"), "4.000000");
    EXPECT_EQ(output.TakeOut(), "[MoveTo] Activation triggered for node 2, resetting value.\n");
}

TEST_F(GraphEvents, ConditionsAndSettersBehindTimedNodesRunAsBehindAnyOther)
{
    const GraphGlobalsGuard guard;
    graph.CreateVariableNode("reached", "int", "0", {});
    // Hangs a true condition and a setter on one port of a timed node, in that order, each with a
    // note behind it. Links are followed in the order they were made, so the condition's note
    // comes first.
    const auto behind = [&](int timed, const char* port, const std::string& name) {
        const int condition = Add(NodeType::Condition);
        Feed(Constant("bool", "true"), condition, "condition");
        graph.CreateLink(timed, port, condition, "exec");
        graph.CreateLink(condition, "then0", Note(name + " condition"), "exec");
        const int setter = graph.CreateVariableSetNode("reached", {});
        At(setter).set_property("value", "1");
        graph.CreateLink(timed, port, setter, "exec");
        graph.CreateLink(setter, "then0", Note(name + " setter"), "exec");
    };
    const int timer = Add(NodeType::Timer, {{"duration", "0.3"}});
    const int delay = Add(NodeType::DelayInterp);
    Feed(Constant("float", "0.2"), delay, "duration");
    const int move = Add(NodeType::MoveTo);
    Feed(Constant("float", "0.5"), move, "duration");
    for (const int timed : {timer, delay, move})
        Chain({entry, timed});
    behind(timer, "then", "timer");
    behind(delay, "then", "delay");
    behind(move, "then", "move");
    behind(move, "done", "arrived");

    Start(0.25f);
    // After 0.25 seconds the timer has 0.05 left and fires, the delay of 0.2 is complete, and the
    // move is half way.
    EXPECT_THAT(Update(), ElementsAre("timer condition", "timer setter", "delay condition", "delay setter",
                                      "move condition", "move setter"));
    // The timer has run out and the delay is done, so only the arrival of the move at 0.5 seconds
    // is left.
    EXPECT_THAT(Update(), ElementsAre("arrived condition", "arrived setter"));
    EXPECT_EQ(graph.GetVariable("reached"), "1.000000");
}

TEST_F(GraphEvents, ATimedNodeThatWhatItFiresLeadsBackToStartsAgain)
{
    const GraphGlobalsGuard guard;
    const int delay = Add(NodeType::DelayInterp);
    Feed(Constant("float", "0.2"), delay, "duration");
    Chain({entry, delay, Note("again"), delay});

    Start(0.25f);
    // One step of 0.25 exceeds the delay of 0.2, so every update completes it. Its note leads back
    // to it and starts it anew, but the new run waits for the next update, so there is one note
    // per update.
    EXPECT_THAT(Update(3), ElementsAre("again", "again", "again"));
    EXPECT_EQ(At(delay).get_property("active"), "true");
}

TEST_F(GraphEvents, TickStartsADelayInTheSameFrameButATimerOnlyForTheNext)
{
    const int tick = Add(NodeType::Tick);
    const int delay = Add(NodeType::DelayInterp);
    Feed(Constant("float", "0"), delay, "duration");
    Chain({tick, delay, Note("delay")});
    Chain({tick, Add(NodeType::Timer), Note("timer")});
    // Timers were already counted down when the tick started this one, while delays are still to
    // come, so the one of zero length fires at once.
    EXPECT_THAT(Update(), ElementsAre("delay"));
}

TEST_F(GraphEvents, TextWhereANumberBelongsCountsAsZero)
{
    const int delay = Add(NodeType::DelayInterp, {{"active", "true"}, {"elapsed", "?"}});
    Feed(Constant("string", "soon"), delay, "duration");
    Chain({delay, Note("delay")});
    Chain({entry, Add(NodeType::Timer, {{"duration", "long"}}), Note("timer")});
    Start(0.1f);
    // The delay reads 0 of 0 seconds and completes in the first update; the timer starts with no
    // time left and never fires.
    EXPECT_THAT(Update(3), ElementsAre("delay"));
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(GraphEvents, FailingOrGraphGrowingPassLeavesTheRestOfTheFrameAlone)
{
    const GraphGlobalsGuard guard;
    Chain({Add(NodeType::Tick), Add(NodeType::Variable, {{"initial", "abc"}})});
    Chain({Add(NodeType::Tick), Call("Hook")});
    Chain({Add(NodeType::Tick), Note("last")});
    // Adds ticks while the update is going through the ticks. They must neither disturb that walk
    // nor fire before the next frame, so "added" is not among the notes.
    hook = [&] {
        for (int i = 0; i < 20; ++i)
            Chain({Add(NodeType::Tick), Note("added")});
    };
    for (const NodeType timed : {NodeType::Timer, NodeType::MoveTo})
    {
        const int node = Add(timed, {{"active", "true"}, {"remaining_time", "1"}});
        // With no type and the text "abc", executing this variable node throws. It is linked ahead
        // of the note, which shows that a failure ends one target of the timed node and not the
        // others.
        Chain({node, Add(NodeType::Variable, {{"initial", "abc"}})});
        Chain({node, Note("after a failing target")});
    }
    EXPECT_THAT(Update(), ElementsAre("after a failing target", "last", "after a failing target"));
    const std::string errors = output.TakeErr();
    EXPECT_THAT(errors, testing::HasSubstr("[Lua] Exception: "));
    // One line for each failure: the first tick, the timer and the move.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 3) << errors;
}

TEST_F(GraphEvents, WithoutAUIOnlyTimeAdvances)
{
    const int key = Add(NodeType::KeyPress);
    const int delay = Add(NodeType::DelayInterp, {{"active", "true"}});
    g_UIContext = nullptr;
    Update();
    EXPECT_EQ(At(delay).get_property("elapsed"), "0.016000");
    // An empty text is what an unset variable reads as: without a UI the key node is not looked
    // at, so not even "false" is written for it.
    EXPECT_EQ(graph.GetVariable("triggered_" + std::to_string(key)), "");
}

} // namespace
