/*
 * Drives the whole editor frame by frame with simulated keys, clicks and display sizes, then looks
 * at the global state, the toasts and the text drawn. Scripts, variables and files that start-up
 * reads must be in place before Start, which initialises the editor and makes each driver frame
 * run its event tick. Small Lua scripts leave marks in a global, which shows which of them ran, in
 * what order and how often. Much of the state is shared by the process, so tests set the variables
 * they depend on themselves.
 */
#include "console/qConsole.h"
#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"
#include "qCamera.h"
#include "qConsoleCommands.h"
#include "qEditor.h"
#include "qEditorState.h"
#include "qSelectionManager.h"
#include "qToolMode.h"
#include "reporters/qOnScreenReports.h"
#include "reporters/qToasts.h"
#include "support/editor/EditorTest.h"
#include "support/ui/TestMeshes.h"
#include "ui/qPanel.h"
#include "viewport/qHeatMap.h"
#include "viewport/qPrimitiveGizmo.h"
#include "viewport/qViewportState.h"

namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::ThrowsMessage;

struct EditorFrameTest : EditorTest
{
    // The Lua state outlives the test, and marks left in it would be added to by the next one.
    ~EditorFrameTest() override { g_luaState.SetGlobal("marks", {}); }

    // The order matters: the driver's own interface has to go before InitEditor makes the
    // editor's, and only then can frames be drawn.
    void Start()
    {
        driver.ui().Destroy(); // Start-up creates it anew.
        editor.InitEditor();
        driver.SetWholeFrame([this] { editor.DrawEventTick(); });
    }

    /// A graph script that appends `mark` to the Lua global `marks` each time it is run.
    static void WriteScript(const std::string& name, const std::string& mark)
    {
        WriteTestFile("scripts/" + name, "function BuildGraph(ctx) marks = (marks or '') .. '" + mark + "' end");
    }

    // Empties nothing, so the marks of later runs are added to those already seen.
    static std::string Marks() { return g_luaState.Global("marks").ToText(); }

    /// Starts the editor in debug mode, with a console for the grave accent to show.
    void StartWithAConsole()
    {
        *Var::debugMode = true;
        if (!g_console)
            g_console = consolePool.create(); // An earlier editor of this process took it.
        Start();
    }

    /// Shows the console and gives its line the keyboard.
    void ClickTheConsoleLine()
    {
        driver.Tap(UIKey::GraveAccent);
        driver.Click("##Input");
    }

    UIEditor editor;
};

TEST_F(EditorFrameTest, StartUpRunsItsScriptsInOrderAndConnectsTheTools)
{
    // The marks are given against the order of writing: "AB" can only come from autorun.lua
    // running before run_application.lua.
    WriteScript("run_application.lua", "B");
    WriteScript("autorun.lua", "A");
    *Var::showUpdatePanel = true;
    Start();

    EXPECT_EQ(Marks(), "AB");
    EXPECT_TRUE(ConsoleCommands::GetRegisteredCommands().contains("listvars"));
    // Without an update address the panel that was asked for is switched off again, and the output
    // must not claim that the program is up to date.
    EXPECT_FALSE(*Var::showUpdatePanel);
    EXPECT_THAT(output.TakeOut(),
                AllOf(HasSubstr("[Updater] No update address is set in version.cfg"), Not(HasSubstr("up to date"))));

    ModelObject& cube = AddCube();
    driver.Frames(2);
    driver.ClickAt({640, 360});
    EXPECT_EQ(g_SelectionManager.selectedObject, &cube);

    EnableBlockTool();
    // The tool's points are filled in while a frame is drawn, not by the call that enables it.
    driver.Frame();
    EXPECT_FALSE(g_viewport.deformationPoints.empty());
}

TEST_F(EditorFrameTest, TheResetOfAnEndingEditorDropsWhatScriptsLeftButKeepsTheLibrariesAndBindings)
{
    WriteScript("autorun.lua", "A");
    Start();
    // Stands for a panel that a script left behind.
    panels.emplace_back();
    ASSERT_TRUE(g_luaState.Run("leftOver = 1", "test"));
    // The graph of autorun.lua is still registered as running after start-up, which gives the
    // reset something to drop.
    ASSERT_EQ(g_graphRuntime.runningScripts.size(), 1u);

    ResetEditorState();
    EXPECT_TRUE(g_graphRuntime.runningScripts.empty());
    EXPECT_TRUE(panels.empty());
    EXPECT_TRUE(g_luaState.Global("leftOver").IsNil());
    EXPECT_TRUE(g_luaState.Global("marks").IsNil());
    // Globals from scripts must go, but the standard libraries and the editor's own functions have
    // to survive, or no later script could run.
    const lua::Result kept = g_luaState.Run("return type(table.concat) .. ' ' .. type(RunScript)", "test");
    ASSERT_TRUE(kept) << kept.error;
    EXPECT_EQ(kept.value.ToText(), "function function");

    // What a script defines after a reset goes with the next one.
    WriteScript("again.lua", "B");
    RunLuaScript("again.lua", "", false);
    EXPECT_EQ(Marks(), "B");
    ResetEditorState();
    EXPECT_TRUE(g_luaState.Global("marks").IsNil());
}

TEST_F(EditorFrameTest, AMissingOrMistypedVariableIsNamedAndTheEditorCanStillGo)
{
    Start();
    // The frame looks its variables up by name, so removing one makes the next frame throw with
    // that name.
    GetVarRegistry().erase("isSaveModel");
    EXPECT_THAT([&] { driver.Frame(); }, ThrowsMessage<std::runtime_error>("Variable not found: isSaveModel"));

    // The exception left a frame half drawn, and InitEditor creates the interface anew, so the old
    // one is destroyed first.
    driver.ui().Destroy();
    GetVarRegistry()["local_version"].type = VarType::Int;
    EXPECT_THAT([&] { editor.InitEditor(); }, ThrowsMessage<std::runtime_error>(HasSubstr("local_version")));
}

TEST_F(EditorFrameTest, TheScaleFollowsTheDisplayAndTheFontIsRebuiltOnlyThen)
{
    Start();
    const struct
    {
        // The canvas scale is the display size over 1280 by 720, each axis kept between 0.75 and
        // 2, and the interface takes the smaller one. For 800 by 600 that is 0.625, raised to
        // 0.75, and 0.833, so 0.75 is used; 4096 by 2160 gives 3.2 and 3, both lowered to 2.
        ImVec2 display, canvas;
        float ui;
    } cases[] = {
        {{1920, 1080}, {1.5f, 1.5f}, 1.5f}, {{800, 600}, {0.75f, 600.0f / 720}, 0.75f}, {{4096, 2160}, {2, 2}, 2}};

    driver.Frames(2);
    const float baseFontSize = ui_Font->FontSize;
    for (const auto& [display, canvas, ui] : cases)
    {
        driver.SetDisplaySize(display);
        driver.Frames(2);
        EXPECT_EQ(g_canvas.scale, canvas);
        EXPECT_EQ(g_canvas.lastScale, canvas);
        EXPECT_EQ(g_canvas.uiScale, ui);
        // The font's size may be off by up to one pixel from the exact product.
        EXPECT_NEAR(ui_Font->FontSize, baseFontSize * ui, 1);
        EXPECT_EQ(driver.ui().GetStyle().FramePadding.y, 6 * ui);
    }

    driver.ui().GetIO().FontGlobalScale = 1.25f; // A rebuild would reset it.
    driver.Frame();
    EXPECT_EQ(driver.ui().GetIO().FontGlobalScale, 1.25f);

    // The display changes but both axes still end at the limit of 2. The padding must therefore
    // stay as it is for that scale and not be enlarged once more.
    driver.SetDisplaySize({4000, 2160});
    driver.Frame();
    EXPECT_EQ(driver.ui().GetStyle().WindowPadding, ImVec2(32, 24));
}

TEST_F(EditorFrameTest, ARequestIsServedOnceButTheExitQuestionIsAskedUntilItIsAnswered)
{
    WriteScript("exit_window.lua", "?");
    Start();
    *Var::buildPlate = true;
    *Var::showConfirmExitPopup = true;
    driver.Frames(3);

    // The request is cleared when it is served. Over three frames it gives one toast, with none
    // waiting behind it.
    EXPECT_FALSE(*Var::buildPlate);
    EXPECT_TRUE(driver.HasText(g_onScreenReports.currentToast.text));
    EXPECT_TRUE(g_onScreenReports.waitingToasts.empty());
    // The question's script runs in each frame as long as its variable is set, hence three marks
    // for three frames.
    EXPECT_EQ(Marks(), "???");

    *Var::showConfirmExitPopup = false;
    driver.Frame();
    EXPECT_EQ(Marks(), "???");
}

TEST_F(EditorFrameTest, AModelSavedOnRequestToastsWhereItWentOrWhyNot)
{
    // The file dialog answers with the path in "answer".
    WriteTestFile("bin/zenity", "#!/bin/sh\ncat answer\n");
    std::filesystem::permissions("bin/zenity", std::filesystem::perms::owner_all);
    const std::string path = getenv("PATH");
    // The folder is put in front of PATH and does not replace it, because the script still needs
    // to find cat.
    setenv("PATH", (std::filesystem::absolute("bin").string() + ":" + path).c_str(), 1);
    Start();
    AddCube();

    std::vector<std::string> shown;
    for (const std::string answer : {"/proc/nope.stl", "saved.stl"})
    {
        WriteTestFile("answer", answer);
        *Var::saveModel = true;
        driver.Frame();
        // The newest toast is the last one waiting or, if none waits, the one on show. The second
        // save's toast may have to queue behind the first.
        shown.push_back(g_onScreenReports.waitingToasts.empty() ? g_onScreenReports.currentToast.text
                                                                : g_onScreenReports.waitingToasts.back().text);
    }
    setenv("PATH", path.c_str(), 1);

    EXPECT_THAT(shown, testing::ElementsAre(HasSubstr("Cannot save nope.stl: "),
                                            "Saved " + std::filesystem::absolute("saved.stl").string()));
    EXPECT_TRUE(std::filesystem::exists("saved.stl"));
}

TEST_F(EditorFrameTest, HeldKeysToggleOnce)
{
    *Var::debugMode = false;
    Start();
    g_primitiveGizmo.operation = PrimitiveGizmo::Translate;
    // The keys go down and are not released, so a shortcut that fired in each frame would switch
    // the console and debug mode off again.
    for (const UIKey key : {UIKey::GraveAccent, UIKey::LeftCtrl, UIKey::E})
        driver.KeyDown(key);
    for (int frame = 0; frame < 60; ++frame)
    {
        driver.Frame();
        ASSERT_TRUE(*Var::debugMode && editor.consoleVisible) << "frame " << frame;
    }
    EXPECT_THAT(output.TakeOut(), HasSubstr("EnableDebugMode: ON\n"));
    EXPECT_EQ(g_primitiveGizmo.operation, PrimitiveGizmo::Translate) << "E with Ctrl is only the debug mode's key";
}

TEST_F(EditorFrameTest, KeysChooseThePlacementGizmosOperation)
{
    Start();
    // Translate comes last, so each key has to change the operation that the key before it chose.
    for (const auto& [key, operation] : {std::pair{UIKey::R, PrimitiveGizmo::Rotate},
                                         {UIKey::E, PrimitiveGizmo::Scale},
                                         {UIKey::T, PrimitiveGizmo::Translate}})
    {
        driver.Tap(key);
        EXPECT_EQ(g_primitiveGizmo.operation, operation);
    }
    EXPECT_THAT(output.TakeOut(), Not(HasSubstr("EnableDebugMode")));
}

TEST_F(EditorFrameTest, KeysTypedIntoAFieldAreNoShortcuts)
{
    StartWithAConsole();
    g_primitiveGizmo.operation = PrimitiveGizmo::Translate;
    ClickTheConsoleLine();
    // Outside a field these same keys would change the gizmo or hide the console.
    for (const UIKey key : {UIKey::R, UIKey::E, UIKey::GraveAccent})
        driver.Tap(key);
    // Sends characters where the taps above send keys; neither may reach the shortcuts while the
    // line has the keyboard.
    driver.Type("re`");
    EXPECT_EQ(g_primitiveGizmo.operation, PrimitiveGizmo::Translate);
    EXPECT_TRUE(editor.consoleVisible);

    driver.Tap(UIKey::LeftCtrl, UIKey::E); // A key with a modifier is still the editor's.
    // Debug mode was on from the start, so one toggle turns it off.
    EXPECT_FALSE(*Var::debugMode);
    *Var::debugMode = true;

    driver.ClickAt({900, 500}); // Away from every field, which lets the keyboard go.
    driver.Tap(UIKey::R);
    EXPECT_EQ(g_primitiveGizmo.operation, PrimitiveGizmo::Rotate);
    // The gizmo keys count only when pressed alone: T with any of these modifiers leaves Rotate in
    // place.
    for (const UIKey modifier : {UIKey::LeftShift, UIKey::LeftAlt, UIKey::LeftCtrl})
        driver.Tap(modifier, UIKey::T);
    EXPECT_EQ(g_primitiveGizmo.operation, PrimitiveGizmo::Rotate);
    driver.Tap(UIKey::GraveAccent);
    EXPECT_FALSE(editor.consoleVisible);
}

TEST_F(EditorFrameTest, APanelThatAppearsLeavesTheKeyboardWithTheConsoleLine)
{
    // As a tool's hint does when the console turns the tool on.
    WriteTestFile("scripts/ui_panel.lua", "panels = { { name = 'Hint', visible = false, position = { 700, 400 }, "
                                          "size = { 200, 100 }, elements = {} } }");
    StartWithAConsole();
    *Var::wireframe = false;
    g_primitiveGizmo.operation = PrimitiveGizmo::Translate;
    ClickTheConsoleLine();
    driver.Type("SetPanelVisibleByName Hint 1");
    driver.Tap(UIKey::Enter);
    ASSERT_TRUE(driver.Has("Hint"));
    // Typed without another click on the line. Had the new panel taken the keyboard, the command
    // would be lost and its letters would act as shortcuts.
    driver.Type("wireframe = 1");
    driver.Tap(UIKey::Enter);
    EXPECT_TRUE(*Var::wireframe);
    EXPECT_EQ(g_primitiveGizmo.operation, PrimitiveGizmo::Translate) << "The typed E turned the gizmo to scale";
}

TEST_F(EditorFrameTest, ARunningGraphsKeyIsNotHeardWhileAFieldTakesTheKeys)
{
    // The graph links a press of W to the wireframe toggle, so the variable shows whether the key
    // was heard.
    WriteTestFile("scripts/keys.lua", R"(function BuildGraph(ctx)
        local key = ctx:CreateKeyPressNode("W", "key_down", ImVec2(0, 0))
        ctx:CreateLink(key, "exec", ctx:CreateNodeFromAutoFunction("TogglWireframe", ImVec2(0, 0)), "exec")
    end)");
    StartWithAConsole();
    *Var::wireframe = false;
    LuaCall_RunScript("keys.lua", "", false);
    ClickTheConsoleLine();
    driver.Tap(UIKey::W);
    EXPECT_FALSE(*Var::wireframe);

    // Clicking away from the line releases the keyboard, and the same key now reaches the graph.
    driver.ClickAt({900, 500});
    driver.Tap(UIKey::W);
    EXPECT_TRUE(*Var::wireframe);
}

TEST_F(EditorFrameTest, TheDebugWindowShowsTheCameraAndTheGizmo)
{
    Start();
    // The camera is 10 units from the origin on one axis, which gives the round distance expected
    // below.
    camera.LookAt({0, 0, 10}, {0, 0, 0});
    *Var::gizmoDebugInfo = true;
    driver.Frames(2);
    EXPECT_THAT(driver.Texts(),
                IsSupersetOf({"Camera Position: (0.00, 0.00, 10.00)", "Distance to Gizmo: 10.00",
                              "Offset Y Cube (Green): (0.00, 1.00, 0.00)", "Hovered Axis: None", "View Matrix:"}));
}

TEST_F(EditorFrameTest, RuntimeVariablesAreSetFromTheirFile)
{
    // Returns only what this load reported, since taking the error output also empties it.
    const auto load = [&](const char* text) {
        WriteTestFile("scripts/vars.lua", text);
        editor.LoadVariablesFromLuaFileToRuntime();
        return output.TakeErr();
    };
    // Three different failures: a file that does not parse, one that defines no table, and one
    // whose `variables` is not a table.
    EXPECT_THAT(load("variables = {"), HasSubstr("[Lua] Failed to load vars.lua: "));
    EXPECT_EQ(load(""), "[Lua] No 'variables' table found in scripts/vars.lua\n");
    EXPECT_THAT(load("variables = 5"), HasSubstr("[Lua] Failed to apply vars: "));

    *Var::wireframe = true;
    // An entry without a name and one that is no table are skipped silently. A bool without a
    // value becomes false, which is why wireframe is set to true first.
    EXPECT_EQ(load("variables = {{name = 'tutorial_step', value = '7'}, {value = '1'}, 3, {name = 'wireframe'}}"), "");
    EXPECT_EQ(*Var::tutorialStep, 7);
    EXPECT_FALSE(*Var::wireframe);
    // One value that is no text for an int is reported, and the entries after it still apply.
    EXPECT_EQ(load("variables = {{name = 'tutorial_step', value = 8}, {name = 'wireframe', value = 'true'}}"),
              "[SetRegisteredFromString] int parse failed for 'tutorial_step' = \"\"\n");
    EXPECT_EQ(*Var::tutorialStep, 7);
    EXPECT_TRUE(*Var::wireframe);
}

} // namespace
