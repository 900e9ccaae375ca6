/*
 * Drives the node editor with simulated mouse and keyboard input and checks what becomes of the
 * graph, its variables, the saved files, the toasts and the drawn vertices. The fixture has the
 * driver draw the editor on the global graph, and its helpers turn canvas points, node ids and
 * port names into screen points to click or drag between. Tests also change that graph directly to
 * set a scene quickly. Widgets, window rectangles and vertex counts come from frames already
 * drawn, so a direct change needs a frame before its effect can be looked up. The later tests
 * measure node layouts without the mouse.
 */
#include "../ScriptTest.h"
#include "graph/editor/qNodeLayout.h"
#include "graph/editor/qNodesInView.h"
#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "qNodeSupport.h"
#include "registry/qFunctionRegistry.h"

#include <imgui_internal.h>

namespace
{

class NodeEditor : public ScriptTest
{
protected:
    // The flag is set before the first frame so that the window is open in it. Those frames must
    // come before a test body runs, since CanvasRect() throws while no canvas window exists.
    NodeEditor()
    {
        *Var::showNodeEditor = true;
        driver.SetDraw([] { DrawNodeEditor(g_editorGraph, *Var::showNodeEditor); });
        driver.Frames(2);
    }

    static ImRect CanvasRect()
    {
        // ImGui builds a child window's name from its parent's name, its own and an id, so the
        // canvas is found by a part of its name and not by the whole.
        for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
            if (std::string_view(window->Name).find("NodeEditorCanvas") != std::string_view::npos)
                return window->Rect();
        throw std::runtime_error("no canvas");
    }

    // Adds the pan to the canvas corner: with a pan of {100, 50}, the canvas point {20, 40} lies
    // {120, 90} from the corner. The result holds until the next pan, so work it out again after
    // one.
    ImVec2 OnScreen(ImVec2 canvasPoint) const { return CanvasRect().Min + edited.canvasOffset + canvasPoint; }
    // The point 60 right of and 12 below the node's corner falls in its title, clear of the ports
    // on the edges. The id must exist, as the node found is used unchecked.
    ImVec2 TitleOf(int id) const { return OnScreen(edited.GetNodeById(id)->position + ImVec2(60, 12)); }
    ImVec2 Output(int id, const std::string& port) const
    {
        // The screen position of the canvas point {0, 0} is handed over as the origin, so ports
        // follow the pan just as titles do.
        return GetPortScreenPos(edited, id, port, true, OnScreen({}));
    }
    ImVec2 Input(int id, const std::string& port) const
    {
        return GetPortScreenPos(edited, id, port, false, OnScreen({}));
    }

    int Place(NodeType type, ImVec2 position) { return edited.CreateNode(type, position).id; }

    // Size of the vertex buffer from the last drawn frame, used as a measure of how much was
    // drawn. It means something only as a difference between two frames that differ in one thing,
    // such as a link.
    static int CanvasVertices()
    {
        for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
            if (std::string_view(window->Name).find("NodeEditorCanvas") != std::string_view::npos)
                return window->DrawList->VtxBuffer.Size;
        throw std::runtime_error("no canvas");
    }

    void Search(const std::string& text)
    {
        // A right click that does not drag opens the popup. The frame after filling in the text
        // lets the list be drawn once with that search.
        driver.ClickAt(OnScreen({400, 10}), kMouseRight);
        driver.Fill("##search", text);
        driver.Frame();
    }

    /// Adds a node from the popup, drags it to `position` and returns its id.
    int AddFromPopup(const std::string& search, const std::string& entry, ImVec2 position)
    {
        Search(search);
        driver.Click(entry);
        const Node& node = edited.nodes.back();
        // The drag goes by the difference between the wanted and the present position: a node that
        // appeared at {430, 60} and belongs at {20, 150} is dragged by {-410, 90}. The arguments
        // are worked out before the drag starts, so the node's own movement does not disturb them.
        driver.Drag(TitleOf(node.id), TitleOf(node.id) + position - node.position);
        return node.id;
    }

    void SelectAndDelete(int id)
    {
        // The click selects the node, and Delete then acts on the selection. Where nodes overlap,
        // the click reaches the top one, so the title of the node meant must be uncovered.
        driver.ClickAt(TitleOf(id));
        driver.Tap(UIKey::Delete);
    }

    // A reference to the global graph that the draw callback shows. Assigning to it replaces the
    // contents of that graph and does not bind it to another.
    NodeGraphExecutor& edited = g_editorGraph;
};

// Goes the whole way by hand: a variable node from its button, two nodes from the popup, two
// links, then a save. The expected text arrives twice, once from Run Graph and once from running
// the script that the save wrote over the initial one-line file.
TEST_F(NodeEditor, AGraphIsBuiltSavedReopenedAndRun)
{
    WriteTestFile("../scripts/new.lua", "-- a new script");
    OpenGraphFile("../scripts/new.lua");

    driver.Click("string");
    const int text = edited.nodes.back().id;
    // Selecting the node brings its Value field into the properties panel, so the click has to
    // come before the fill.
    driver.ClickAt(TitleOf(text));
    driver.Fill("Value", "привет");
    const int entry = AddFromPopup("ENT", "Entry", {20, 150});
    const int note = AddFromPopup("note", "Func: Note", {250, 100});
    driver.Drag(Output(entry, "exec"), Input(note, "exec"));
    driver.Drag(Output(text, "value"), Input(note, "text"));
    driver.Click("Save Graph");

    // Opening the saved file first makes the run depend on what was written, not on the graph
    // still in memory. The ids survive this, which is why `entry` can still be looked up below.
    OpenGraphFile("../scripts/new.graph.lua");
    driver.Click("Run Graph");
    RunScript("new.lua");

    EXPECT_THAT(notes, ElementsAre("привет", "привет"));
    EXPECT_NEAR(edited.GetNodeById(entry)->position.y, 150, 1);
    EXPECT_THAT(
        toasts,
        ElementsAre("Saved " + (std::filesystem::current_path().parent_path() / "scripts/new.graph.lua").string()));
    // The run does not end by itself once the entry's chain is done; it lasts until Stop Graph.
    EXPECT_TRUE(edited.running);
    driver.Click("Stop Graph");
    EXPECT_FALSE(edited.running);
    driver.Click("Close");
    EXPECT_FALSE(driver.Has("Node Editor"));
}

TEST_F(NodeEditor, AFailedSaveIsShownAsAToast)
{
    OpenGraphFile(WriteScript("a.lua", ""));
    // A plain file that takes the folder's name makes creating the folder fail, and with it the
    // save. The test of the question before opening uses the same trick.
    WriteTestFile("../scripts/script", "a file where the folder should be");
    driver.Click("Save Graph");
    EXPECT_THAT(toasts,
                ElementsAre("Cannot save a.graph.lua: cannot make the folder ../scripts/script: Not a directory"));
}

TEST_F(NodeEditor, AGraphThatFailsToOpenIsToldInTheWindowAndTheLogWithItsFileAndLine)
{
    const struct
    {
        const char* code;
        const char* message;
        int line;
    } cases[] = {
        {"graph = { nodes = {\n", "[Lua] Cannot open the graph in ../scripts/a.lua: ../scripts/a.lua:2: ", 2},
        {"function BuildGraph(ctx)\n error('boom') end",
         "[Lua] BuildGraph failed in ../scripts/a.lua: ../scripts/a.lua:2: boom", 2},
    };
    for (const auto& [code, message, line] : cases)
    {
        SCOPED_TRACE(code);
        WriteTestFile("../scripts/a.lua", code);
        toasts.clear();
        LOG.ClearLogs();
        OpenGraphFile("../scripts/a.lua");

        EXPECT_THAT(toasts, ElementsAre(StartsWith(message)));
        // One failure must give one log entry, not one for each layer it passes through. The logs
        // are cleared in each pass so that this count concerns the current case.
        ASSERT_EQ(LOG.GetLogs().size(), 1);
        EXPECT_THAT(LOG.GetLogs().front().message,
                    testing::AllOf(StartsWith("File: ../scripts/a.lua, Line: " + std::to_string(line) + " |"),
                                   HasSubstr(message)));
        EXPECT_THAT(output.TakeErr(), HasSubstr(message));
    }

    // A new script, which defines no BuildGraph yet, opens as an empty graph to build.
    toasts.clear();
    WriteTestFile("../scripts/a.lua", "-- new");
    OpenGraphFile("../scripts/a.lua");
    EXPECT_THAT(toasts, IsEmpty());
}

// Walks through the answers to the question in turn: Cancel, Discard and Save. Script a makes one
// node and script b two, so path and node count together tell which graph is open and whether it
// was altered.
TEST_F(NodeEditor, OpeningAnotherGraphAsksFirstWhileThereAreUnsavedChanges)
{
    const std::string a = WriteScript("a.lua", "ctx:CreateEntryNode(at)");
    const std::string b = WriteScript("b.lua", "ctx:CreateTickNode(at) ctx:CreateTickNode(at)");
    const auto opened = [&] { return std::pair(edited.graphFilePath, edited.nodes.size()); };
    RequestGraphOpen(a);
    // A request alone does not show its outcome yet. The next frame either opens the graph or
    // draws the question.
    driver.Frame();
    EXPECT_FALSE(driver.Has("Discard")) << "an empty graph that was never opened has nothing to lose";
    // The property is set and removed again, which leaves the contents as they were opened.
    // Unsaved changes are thus judged by comparing contents and not by noting that an edit took
    // place.
    edited.GetNodeById(1)->set_property("note", "moved");
    edited.GetNodeById(1)->properties.erase("note");
    RequestGraphOpen(b);
    driver.Frame();
    EXPECT_EQ(opened(), std::pair(b, std::size_t{2})) << "a change undone is no change";

    // A third node makes b differ from its file. Cancel must keep that node, hence the count of 3
    // below.
    Place(NodeType::Timer, {300, 40});
    RequestGraphOpen(a);
    driver.Frame();
    EXPECT_TRUE(driver.HasText("b.lua has changes that are not saved."));
    driver.Click("Cancel");
    EXPECT_EQ(opened(), std::pair(b, std::size_t{3}));
    EXPECT_FALSE(driver.Has("Discard"));

    RequestGraphOpen(a);
    driver.Frame();
    driver.Click("Discard");
    EXPECT_EQ(opened(), std::pair(a, std::size_t{1}));

    // Moving a node counts as a change too. The node starts at x = 0, so the file saved from the
    // question must give back 50 when it is opened at the end.
    driver.Drag(TitleOf(1), TitleOf(1) + ImVec2(50, 0));
    RequestGraphOpen(b);
    driver.Frame();
    driver.Click("Save");
    EXPECT_EQ(opened(), std::pair(b, std::size_t{2}));
    OpenGraphFile("../scripts/a.graph.lua");
    EXPECT_EQ(edited.nodes[0].position.x, 50);
    // One toast in the whole test: Cancel and Discard save nothing, and the only Save is the one
    // in the last question.
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("Saved ")));
}

// When the save fails, opening b would lose the node just placed. So the path and the node stay
// those of a, and the question closes with the failure told in a toast.
TEST_F(NodeEditor, AFailedSaveInTheQuestionOpensNothing)
{
    OpenGraphFile(WriteScript("a.lua", ""));
    Place(NodeType::Tick, {20, 40});
    WriteTestFile("../scripts/script", "a file where the folder should be");

    RequestGraphOpen(WriteScript("b.lua", ""));
    driver.Frame();
    driver.Click("Save");

    EXPECT_EQ(edited.graphFilePath, "../scripts/a.lua");
    EXPECT_EQ(edited.nodes.size(), 1u);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("Cannot save a.graph.lua")));
    EXPECT_FALSE(driver.Has("Save"));
}

TEST_F(NodeEditor, LinksNeedAgreeingTypesAndDraggingOneMovesNoNode)
{
    const int number = edited.CreateVariableNode("number", "float", "", {20, 40});
    const int target = Place(NodeType::Condition, {300, 40});

    // Output ports lie on the node's right edge, so 5 pixels to the left is over the node's body.
    // The press must still take hold of the port there and not drag the node. No link results, as
    // the float does not agree with the condition's type.
    driver.Drag(Output(number, "value") - ImVec2(5, 0), Input(target, "condition"));
    driver.Drag(Output(number, "value"), Input(target, "exec"));
    // A link dropped on empty canvas is given up, and the dragging state must end with it.
    driver.Drag(Output(number, "value"), OnScreen({200, 300}));
    EXPECT_TRUE(edited.links.empty());
    EXPECT_FALSE(edited.isDraggingLink);
    EXPECT_EQ(edited.GetNodeById(number)->position, ImVec2(20, 40));

    // A variant input accepts the float, and once linked it reports the type of what is linked to
    // it.
    edited.GetNodeById(target)->set_property("input_type_condition", "variant");
    driver.Drag(Output(number, "value"), Input(target, "condition"));
    EXPECT_TRUE(std::ranges::equal(edited.links, std::vector{Link{number, "value", target, "condition"}}));
    EXPECT_EQ(edited.GetNodeById(target)->InputType("condition"), "float");
}

TEST_F(NodeEditor, NodesAndLinksAreDeleted)
{
    const int tick = Place(NodeType::Tick, {20, 40});
    const int timer = Place(NodeType::Timer, {300, 40});
    const int move = Place(NodeType::MoveTo, {300, 200});
    edited.CreateLink(tick, "exec", timer, "exec");
    edited.CreateLink(tick, "exec", move, "exec");
    // The curve leaves one port and enters the other with equal, opposite tangents. At its middle
    // these cancel out, so the point halfway between the ports lies on the curve whatever the
    // length of the tangents.
    const ImVec2 onFirstLink = (Output(tick, "exec") + Input(timer, "exec")) / 2.0f;

    // A miss by 15 pixels must remove nothing, which shows that the next click works by hitting
    // the curve and not by being somewhere near it.
    driver.ClickAt(onFirstLink - ImVec2(0, 15), kMouseMiddle);
    EXPECT_EQ(edited.links.size(), 2u);
    driver.ClickAt(onFirstLink, kMouseMiddle);
    ASSERT_EQ(edited.links.size(), 1u);
    EXPECT_EQ(edited.links[0].toNodeId, move);

    SelectAndDelete(move);
    // The selected node is gone by now, so a second Delete has nothing to act on and must not take
    // one of the two nodes left.
    driver.Tap(UIKey::Delete);
    EXPECT_EQ(edited.nodes.size(), 2u);
    EXPECT_FALSE(edited.GetNodeById(move));
    EXPECT_TRUE(edited.links.empty());
}

// Both variable nodes are deleted, but the setter still names "used". That variable therefore
// stays in the list of names, in the runtime's values and in the variables file, while "unused"
// leaves all three.
TEST_F(NodeEditor, AVariableGoesWithItsNodeUnlessAnotherNodeUsesIt)
{
    const int unused = edited.CreateVariableNode("unused", "int", "", {20, 40});
    const int used = edited.CreateVariableNode("used", "int", "", {20, 200});
    edited.CreateVariableSetNode("used", {300, 40});

    SelectAndDelete(unused);
    SelectAndDelete(used);

    EXPECT_EQ(edited.nodes.size(), 1u);
    EXPECT_THAT(g_graphRuntime.localVarNames, ElementsAre("used"));
    EXPECT_THAT(g_graphRuntime.variables.GetAll(), ElementsAre(testing::Key("used")));
    // The quotes matter: "unused" contains "used", so a search for the bare word would succeed on
    // the wrong variable.
    EXPECT_THAT(ReadTestFile("_vars.lua"), testing::AllOf(HasSubstr("\"used\""), Not(HasSubstr("unused"))));
}

// Both nodes cover the point where the drag starts, and the one created last is on top. It alone
// moves, from {20, 40} by {200, 30} to {220, 70}.
TEST_F(NodeEditor, OnlyTheTopOfStackedNodesIsDragged)
{
    const int below = Place(NodeType::Tick, {20, 40});
    const int top = Place(NodeType::Tick, {20, 40});

    driver.Drag(TitleOf(top), TitleOf(top) + ImVec2(200, 30));

    EXPECT_EQ(edited.GetNodeById(below)->position, ImVec2(20, 40));
    EXPECT_EQ(edited.GetNodeById(top)->position, ImVec2(220, 70));
}

TEST_F(NodeEditor, ALinkAcrossTheViewIsDrawnThoughBothItsEndsAreOutside)
{
    const ImVec2 view = CanvasRect().GetSize();
    // From above the view to below it, and from far left of it to far right.
    const std::pair<ImVec2, ImVec2> corners[] = {{{300, -400}, {300, view.y + 400}},
                                                 {{-3000, 200}, {view.x + 3000, 215}}};
    for (const auto& [from, to] : corners)
    {
        const int tick = Place(NodeType::Tick, from);
        const int timer = Place(NodeType::Timer, to);
        edited.CreateLink(tick, "exec", timer, "exec");
        driver.Frame();
        const ImVec2 start = Output(tick, "exec");
        const ImVec2 end = Input(timer, "exec");
        // Guards the scene: with an end inside the view, the link would be drawn for that reason
        // and the test would show nothing.
        ASSERT_FALSE(CanvasRect().Contains(start) || CanvasRect().Contains(end));

        // The curve's middle; only a link that is drawn can be picked there.
        driver.ClickAt((start + end) / 2.0f, kMouseMiddle);
        EXPECT_TRUE(edited.links.empty()) << from.x;
    }
}

TEST_F(NodeEditor, OnlyALinkThatCrossesTheViewIsDrawn)
{
    const ImVec2 view = CanvasRect().GetSize();
    const int left = Place(NodeType::Tick, {-3000, 200});
    const int farLeft = Place(NodeType::Timer, {-2000, 600});
    const int right = Place(NodeType::Timer, {view.x + 3000, 215});
    driver.Frame();
    // Taken with the three nodes placed but not linked, so a later difference in vertices comes
    // from links alone.
    const int nothingLinked = CanvasVertices();

    edited.CreateLink(left, "exec", farLeft, "exec");
    driver.Frame();
    EXPECT_EQ(CanvasVertices(), nothingLinked) << "Both ends and the curve between them are left of the view";

    edited.CreateLink(left, "exec", right, "exec");
    driver.Frame();
    EXPECT_GT(CanvasVertices(), nothingLinked);
}

// Many links from one port to targets far below the view run almost together inside it. The test
// bounds the vertices spent on them and then checks that a click on the bundle still removes a
// single link.
TEST_F(NodeEditor, AFanOfLinksBeyondTheViewIsDrawnAsFewCurvesThatTheMouseStillPicksOneOf)
{
    constexpr int kCalls = 400;
    const int variable = edited.CreateVariableNode("fanned", "float", "1", {20, 40});
    driver.Frame();
    const int alone = CanvasVertices();
    const ImVec2 view = CanvasRect().GetSize();
    for (int i = 0; i < kCalls; ++i)
        edited.CreateLink(variable, "value",
                          Place(NodeType::Timer, {400.0f + 70.0f * (i % 4), view.y + 3000.0f + 60.0f * i}), "exec");
    driver.Frame();
    // Counts the vertices with the first link taken out, then adds a link again. The difference
    // from the full fan is what a single link costs.
    const int oneLinkMore = [&] {
        const int lastTarget = edited.nodes.back().id;
        edited.links.RemoveAt(0);
        driver.Frame();
        const int withoutOne = CanvasVertices();
        edited.CreateLink(variable, "value", lastTarget, "exec");
        return withoutOne;
    }();
    driver.Frame();
    const int fan = CanvasVertices();
    ASSERT_GT(fan, alone);
    // If one link adds 9 vertices, the limit is 400 * (9 + 1) / 10 = 400, where drawing each link
    // in full would take 3600. The 1 added keeps the limit above zero when the link taken out made
    // no difference.
    EXPECT_LT(fan - alone, kCalls * (fan - oneLinkMore + 1) / 10) << "Most curves are drawn over by others";

    // On the curve to the farthest target, a little way down from the port.
    constexpr float kAlong = 0.05f;
    constexpr float kBack = 1.0f - kAlong;
    const ImVec2 from = Output(variable, "value");
    const ImVec2 to = Input(edited.links.back().toNodeId, "exec");
    const ImVec2 tangent{40.0f, 0.0f};
    // The cubic Bezier curve at t = 0.05, with control points 40 pixels out from the ports; it
    // must match the curve the editor draws. The far end weighs only 0.00725 here, so a target
    // some 27000 pixels down puts the point about 200 pixels below the port, still in view.
    const ImVec2 onCurve = from * (kBack * kBack * kBack) + (from + tangent) * (3 * kBack * kBack * kAlong) +
                           (to - tangent) * (3 * kBack * kAlong * kAlong) + to * (kAlong * kAlong * kAlong);
    ASSERT_TRUE(CanvasRect().Contains(onCurve));
    driver.ClickAt(onCurve, kMouseMiddle);
    EXPECT_EQ(edited.links.size(), static_cast<std::size_t>(kCalls - 1));
}

TEST_F(NodeEditor, ALinkOfAFanIsDrawnToWhereItsTargetHasMovedAndWithTheLinksThatCameAfter)
{
    const int variable = edited.CreateVariableNode("fanned", "float", "1", {20, 40});
    const float below = CanvasRect().GetSize().y + 3000.0f;
    for (int i = 0; i < 200; ++i)
        edited.CreateLink(variable, "value", Place(NodeType::Timer, {400.0f, below + 30.0f * i}), "exec");
    driver.Frame();
    // Clicks halfway between the ports, which lies on the curve, and succeeds only if exactly one
    // link went and it was the one to `target`. Checking a link this way deletes it, so each can
    // be asked about once.
    const auto pickMiddleOf = [&](int target) {
        const std::size_t before = edited.links.size();
        driver.ClickAt((Output(variable, "value") + Input(target, "exec")) / 2.0f, kMouseMiddle);
        return edited.links.size() == before - 1 &&
               std::ranges::none_of(edited.links, [&](const Link& link) { return link.toNodeId == target; });
    };

    // The selected node is the one that the properties panel moves; here it moves from the fan's bundle into view.
    const int moved = edited.links.back().toNodeId;
    edited.selectedNodeId = moved;
    // Draws the fan with the target at its old place first. Without this frame nothing would have
    // been bundled yet, and the move would not test whether the bundle is brought up to date.
    driver.Frame();
    edited.GetNodeById(moved)->position = {600, 300};
    driver.Frame();
    EXPECT_TRUE(pickMiddleOf(moved));

    const int added = Place(NodeType::Timer, {700, 500});
    edited.CreateLink(variable, "value", added, "exec");
    driver.Frame();
    EXPECT_TRUE(pickMiddleOf(added));
}

TEST_F(NodeEditor, ANodeIsFoundWhereItWasDraggedToAfterItsOldPlaceIsPannedAway)
{
    const int moved = Place(NodeType::Tick, {20, 40});
    const int other = Place(NodeType::Tick, {20, 300});
    driver.Drag(TitleOf(moved), TitleOf(moved) + ImVec2(600, 0));
    // Selects the other node, so that the check on the selection below can pass only if the later
    // click really finds the dragged node.
    driver.ClickAt(TitleOf(other));
    driver.Drag(OnScreen({700, 500}), OnScreen({100, 500}), kMouseRight);
    // After the pan by -600, the old place is 460 left of the canvas, while the node, dragged to x
    // = 620, is at 20 and in view. A lookup that still used the old place would miss it.
    ASSERT_LT(OnScreen({140, 40}).x, CanvasRect().Min.x - 200);

    driver.ClickAt(TitleOf(moved));
    EXPECT_EQ(edited.selectedNodeId, moved);

    // Moved by hand from out of view into it.
    edited.GetNodeById(other)->position = {700, 300};
    // The position was written directly to a node that is not selected, without a drag. The
    // remembered places must be dropped, or the click would go by the old one.
    ForgetWhereNodesAre();
    driver.ClickAt(TitleOf(other));
    EXPECT_EQ(edited.selectedNodeId, other);
}

TEST_F(NodeEditor, RightAndMiddleDragsPanWithoutTouchingNodes)
{
    const int tick = Place(NodeType::Tick, {20, 40});
    // Both buttons pan by exactly the mouse's movement, even when the drag starts on a node. A
    // right drag must also not open the popup that a right click opens.
    for (const int button : {kMouseRight, kMouseMiddle})
    {
        const ImVec2 before = edited.canvasOffset;
        driver.Drag(TitleOf(tick), TitleOf(tick) + ImVec2(100, 50), button);
        driver.Frame();
        EXPECT_EQ(edited.canvasOffset - before, ImVec2(100, 50));
        EXPECT_FALSE(driver.Has("##search"));
    }
    EXPECT_EQ(edited.GetNodeById(tick)->position, ImVec2(20, 40));
    EXPECT_EQ(edited.selectedNodeId, kNoNode);

    Search("timer");
    // Read before the click, as the entry goes away with the popup. The new node's corner belongs
    // where the entry was clicked, not where the popup was opened, and the pan of {200, 100} so
    // far must be taken into account.
    const ImVec2 clicked = driver.RectOf("Timer").Center();
    driver.ClickAt(clicked);
    EXPECT_LT(LengthSqr(OnScreen(edited.nodes.back().position), clicked), 2.0f);
}

TEST_F(NodeEditor, ThePopupFindsAliasesVariablesTemplatesAndNamesakes)
{
    WriteTestFile("mix.lua", "return { name = 'Mixed' }");
    // Two templates share one name and the first has no file. Choosing the first must add nothing
    // and choosing the second must load its own file, so entries with the same label have to stay
    // distinct.
    templateLibrary = {{"twin", "missing.lua"}, {"twin", "mix.lua"}};

    // The node's name does not contain this word, so it can be found only through an alias.
    Search("towards");
    EXPECT_TRUE(driver.Has("MoveTo"));
    EXPECT_FALSE(driver.Has("Entry"));

    driver.Fill("##search", "twin");
    driver.Click("Template: twin", 0);
    EXPECT_TRUE(edited.nodes.empty());
    Search("twin");
    driver.Click("Template: twin", 1);
    ASSERT_EQ(edited.nodes.size(), 1u);
    EXPECT_EQ(edited.nodes[0].name, "Mixed");

    Search("isShowNode");
    EXPECT_FALSE(driver.Has("Var: isShowNodeEditor"));
    driver.Click("Global Vars");
    driver.Click("Var: isShowNodeEditor");
    driver.Click("Get");
    EXPECT_EQ(edited.nodes.back().get_property("scope"), "global");
    EXPECT_FALSE(driver.Has("##search"));

    // A local variable with the name of the global one gives two entries with the same label,
    // which the index in the next click tells apart.
    edited.CreateVariableNode("isShowNodeEditor", "int", "", {});
    Search("isShowNode");
    driver.Click("Var: isShowNodeEditor", 1);
    driver.Click("Set");
    EXPECT_TRUE(edited.nodes.back().IsVariableSetter());
}

TEST_F(NodeEditor, ThePopupListsAFunctionOnceAndReopensWithAnEmptySearch)
{
    // Unless the registry holds several records of this name, finding a single entry for it would
    // prove nothing.
    ASSERT_GT(std::ranges::count(GetFunctionRegistry(), "PrintAny", &FunctionRecord::name), 1);
    Search("printany");
    EXPECT_EQ(driver.Count("Func: PrintAny"), 1);
    EXPECT_FALSE(driver.Has("Entry"));

    driver.Tap(UIKey::Escape);
    driver.ClickAt(OnScreen({400, 10}), kMouseRight);
    EXPECT_TRUE(driver.Has("Entry"));
    driver.Type("printany"); // without a click: the search has the keyboard
    driver.Frame();
    EXPECT_FALSE(driver.Has("Entry"));
    driver.Click("Func: PrintAny");
    EXPECT_EQ(edited.nodes.back().name, "PrintAny");
}

TEST_F(NodeEditor, ASettersConstantIsEditedInPlaceWhileNothingIsLinkedToIt)
{
    const int count = edited.CreateVariableNode("count", "int", "", {20, 40});
    const int setter = edited.CreateVariableSetNode("count", {300, 40});
    // The field's label carries the setter's id, so it has to be built after the node exists.
    const std::string field = "##val_input_" + std::to_string(setter);
    driver.ClickAt(TitleOf(setter));

    driver.Fill(field, "42");
    driver.Click(field);
    driver.Tap(UIKey::Home);
    // The setter is still selected while its field has the keyboard. Delete must go to the text
    // and not to the node, and both properties checked below follow the edited text.
    driver.Tap(UIKey::Delete);
    driver.Tap(UIKey::Delete);

    ASSERT_TRUE(edited.GetNodeById(setter)) << "Delete was meant for the text";
    EXPECT_EQ(edited.GetNodeById(setter)->get_property("value"), "2");
    EXPECT_EQ(edited.GetNodeById(setter)->get_property("default_value"), "2");

    edited.CreateLink(count, "value", setter, "value");
    driver.Frame();
    EXPECT_FALSE(driver.Has(field));
}

TEST_F(NodeEditor, NewVariablesGetFreeNamesAndShowTheirRegisteredValue)
{
    for (const char* type : {"float", "char", "int"})
        driver.Click(type);
    // The names are given in the order of the clicks, each taking the next free number, so the int
    // made last is myVar2. The lookup below relies on that.
    EXPECT_THAT(g_graphRuntime.localVarNames, testing::UnorderedElementsAre("myVar", "myVar1", "myVar2"));

    const Node& node = edited.nodes.back();
    int& registered = *g_graphRuntime.variables.GetLocalVariable("myVar2")->As<int>();
    // Changes the registered value behind the node's back. Selecting the node must bring its
    // property up to date from there.
    registered = 7;
    driver.ClickAt(TitleOf(node.id));
    EXPECT_EQ(node.get_property("value"), "7");

    driver.Fill("Value", "9");
    // Text that does not convert stays in the node as typed, while the registered int keeps the
    // last good value, 9. The refusal shows until a value that fits is entered.
    driver.Fill("Value", "nine");
    EXPECT_EQ(registered, 9);
    EXPECT_EQ(node.get_property("value"), "nine");
    const std::string refusal = R"(myVar2 (int) cannot take "nine")";
    EXPECT_TRUE(driver.HasText(refusal));

    driver.Fill("Value", "10");
    EXPECT_EQ(registered, 10);
    EXPECT_FALSE(driver.HasText(refusal));
}

TEST_F(NodeEditor, AVariablesFileHoldsWhatWasTypedAndASaveUnderANewNameWritesItsOwn)
{
    WriteTestFile("../scripts/greet.graph.lua", "graph = { nodes = {}, links = {} }");
    OpenGraphFile("../scripts/greet.graph.lua");
    driver.Click("vec3");
    driver.ClickAt(TitleOf(edited.nodes.back().id));
    const UIRect field = driver.RectOf("Value (vec3)");
    // Five pixels in from the left edge is the first of the three components. Ctrl+A makes the
    // typing replace its text, Tab goes on to the next component, and Enter finishes the last one.
    driver.ClickAt({field.min.x + 5, field.Center().y});
    driver.Tap(UIKey::LeftCtrl, UIKey::A);
    driver.Type("0.2");
    for (const char* next : {"0.4", "1"})
    {
        driver.Tap(UIKey::Tab);
        driver.Type(next);
    }
    driver.Tap(UIKey::Enter);
    const std::string typed = R"({ name = "myVar", type = "vec3", value = {0.2, 0.4, 1} })";
    EXPECT_THAT(ReadTestFile("../scripts/greet.graph_vars.lua"), HasSubstr(typed));

    driver.Fill("Script Name", "welcome.lua");
    driver.Click("Save Graph");
    // The variables file takes its name from the graph file, so a save under a new name has to
    // write a second one beside it. Otherwise the renamed graph would have no variables file of
    // its own.
    EXPECT_THAT(ReadTestFile("../scripts/welcome.graph_vars.lua"), HasSubstr(typed));

    // A graph of no file keeps its variables in the working directory until it has a name.
    edited = {};
    driver.Click("int");
    // The name is myVar1 because resetting the graph does not remove myVar from the registered
    // variables.
    EXPECT_THAT(ReadTestFile("_vars.lua"), HasSubstr("myVar1"));
    driver.Fill("Script Name", "fresh.lua");
    driver.Click("Save Graph");
    EXPECT_THAT(ReadTestFile("../scripts/graphs/fresh.graph_vars.lua"), HasSubstr("myVar1"));
}

TEST_F(NodeEditor, KeyAndMouseNodesAreEditedInThePanel)
{
    const int key = Place(NodeType::KeyPress, {20, 40});
    const int mouse = Place(NodeType::MouseClick, {300, 40});
    // The first click opens the list, and the option can be found only while it is open.
    const auto choose = [&](const char* combo, const char* option) {
        driver.Click(combo);
        driver.Click(option);
    };

    driver.ClickAt(TitleOf(key));
    choose("##KeyCombo", "B");
    choose("##KeyKindCombo", "key_held");
    driver.Click("##NodeName");
    // The typed character joins the name already in the field, which gives "KeyPress!" below.
    driver.Type("!");
    driver.ClickAt(TitleOf(mouse));
    choose("##MouseCombo", "Middle");
    choose("##MouseKindCombo", "mouse_up");

    const auto describe = [&](int id, const char* input) {
        const Node& node = *edited.GetNodeById(id);
        return node.name + ' ' + node.get_property(input) + ' ' + node.get_property("kind");
    };
    EXPECT_EQ(describe(key, "key"), "KeyPress! B key_held");
    EXPECT_EQ(describe(mouse, "button"), "MouseClick Middle mouse_up");
}

TEST_F(NodeEditor, TheCanvasAndAllPropertiesFitTheDisplay)
{
    // Selected directly, without a click, so that the panel shows the key's combos at either
    // display size. The position of the lower combo then stands for how far the properties reach.
    edited.selectedNodeId = Place(NodeType::KeyPress, {});
    for (const ImVec2 display : {ImVec2(1600, 900), ImVec2(1280, 720)})
    {
        driver.SetDisplaySize(display);
        driver.Frames(3);
        const UIRect window = driver.RectOf("Node Editor");

        EXPECT_TRUE(ImRect({}, display).Contains({window.min, window.max}));
        EXPECT_LT(driver.RectOf("##KeyKindCombo").max.y, window.max.y);
        EXPECT_GE(driver.RectOf("##KeyKindCombo").min.x, CanvasRect().Max.x);
        EXPECT_GT(CanvasRect().GetWidth(), 850);
        EXPECT_GT(CanvasRect().GetHeight(), 450);
    }
}

TEST_F(NodeEditor, LayoutPutsExecutionPortsOnTopAndGrowsWithRowsAndTitle)
{
    const auto rows = [](const std::vector<PortLayout>& ports) {
        std::vector<float> ys;
        for (const PortLayout& port : ports)
            ys.push_back(port.offset.y);
        return ys;
    };

    Node& move = At(Add(NodeType::MoveTo));
    // Added behind the inputs the node comes with, so a layout that followed the list alone would
    // put it last.
    move.inputs.push_back({"exec"});
    const NodeLayout moveLayout = ComputeNodeLayout(move, ui_Font);
    EXPECT_THAT(rows(moveLayout.inputs), ElementsAre(33, 73, 98, 123));
    EXPECT_THAT(rows(moveLayout.outputs), ElementsAre(48, 73, 98));
    // From 73 on the rows are 25 apart, and the height leaves 45 below the lowest row: 123 + 45 =
    // 168.
    EXPECT_EQ(moveLayout.height, 168);

    Node& call = At(Call("Plus"));
    call.name = "A rather long title";
    const NodeLayout callLayout = ComputeNodeLayout(call, ui_Font);
    // With a long title the width is that of the text plus 72, and output ports sit at x = width,
    // on the right edge.
    EXPECT_EQ(callLayout.width, MeasureText(call.name, ui_Font).x + 72);
    EXPECT_EQ(callLayout.outputs.at(0).name, "then0");
    EXPECT_EQ(callLayout.outputs.at(1).offset, ImVec2(callLayout.width, 73));
}

TEST_F(NodeEditor, LabelsAcrossFromEachOtherNeverMeetOnANarrowNode)
{
    Node& call = At(Call("Plus"));
    // A one-letter title leaves it to the port labels to keep the node wide enough.
    call.name = "P";
    for (const float scale : {1.0f, 2.5f})
    {
        driver.ui().ReloadFontWithScale(scale);
        driver.Frame();
        const NodeLayout layout = ComputeNodeLayout(call, ui_Font);
        ASSERT_EQ(layout.inputs.at(0).label + layout.outputs.at(0).label, "ExecThen");
        const float execEnds = kPortLabelInset + MeasureText("Exec", ui_Font).x;
        // The left label runs right from its inset and the right one ends at the same inset from
        // the other edge. More than 10 pixels must remain between them at either font scale.
        const float thenBegins = layout.width - kPortLabelInset - MeasureText("Then", ui_Font).x;
        EXPECT_GT(thenBegins - execEnds, 10.0f) << scale;
    }
}

TEST_F(NodeEditor, AWidthMeasuredInOneBuildOfTheFontIsNotKeptForTheNextAtTheSameAddress)
{
    Node& node = At(Add(NodeType::Tick));
    node.name = "A title long enough to set the width";
    const float measured = NodeSize(node, ui_Font).x;

    // Built again where it was, at twice the size, as a new build may come to lie.
    ImFontAtlas& atlas = *driver.ui().GetIO().Fonts;
    const auto rebuild = [&](float factor) {
        atlas.ConfigData[0].SizePixels *= factor;
        atlas.ClearTexData();
        atlas.Build();
        // The atlas is rebuilt in place, so the font's address does not tell the new build from
        // the old one. The counter does, and it must go up with each rebuild or the old width
        // would be used again.
        ++ui_FontBuild;
    };
    rebuild(2.0f);
    const float remeasured = NodeSize(node, ui_Font).x;
    // Halving undoes the doubling, so the font is back at its size before the check can end the
    // test.
    rebuild(0.5f);

    // The padding does not grow with the font, so the width does not quite double. A title of 240
    // gives 240 + 72 = 312 and then 480 + 72 = 552, a factor of about 1.77.
    EXPECT_GT(remeasured, measured * 1.5f);
}

} // namespace
