/*
 * Works the program by mouse and keyboard and judges it by its pixels, files and output. Two of
 * the tests change something in an editor, wait for the saved file, and start the program again to
 * see the change take effect. The workspace's buttons are looked up in its layout file, and the
 * controls of the editor windows have fixed places.
 */
#include "EditorPlaces.h"
#include "ProgramTest.h"

using testing::IsEmpty;

namespace
{

using Working = ProgramTest;

/// Where the title of the first node of that name is drawn.
Point NodeTitle(const std::filesystem::path& graphFile, const std::string& name)
{
    // From the node's corner to a point in its title. A node at 100, 50 is clicked at 67 + 100 +
    // 60 = 227 and 164 + 50 + 10 = 224.
    constexpr Point kIntoTitle{60, 10};
    lua::State state({lua::Library::Base, lua::Library::Table});
    state.RunFile(graphFile.string());
    for (const lua::Value& node : state.Global("graph")["nodes"].Tables())
    {
        const lua::Value position = node["position"];
        if (node["name"].ToText() == name)
            return NodeEditorPlace::kCanvasOrigin + Point(position["x"].ToInt(), position["y"].ToInt()) + kIntoTitle;
    }
    throw std::runtime_error("No node " + name + " in " + graphFile.string());
}

TEST_F(Working, AToolbarButtonActsOnTheModelAndTheQuestionClosesTheWindow)
{
    Start({Cube()});
    AwaitModel();
    ClickButton("toggle_wireframe.lua");
    Await("the wireframe", [&] { return ModelCoverage() < 0.3; });
    EXPECT_GT(ModelCoverage(), 0.0) << "The edges are gone too";

    desktop.RequestClose();
    ClickButton("exit_confirm.lua");
    AwaitSuccess();
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(Working, AButtonMadeInTheUIEditorRunsItsScriptAfterARestart)
{
    using namespace UIEditorPlace;
    // The test clicks the first entry of the script list, so this name has to sort ahead of the
    // others.
    const std::string script = "0_first_in_the_list.lua";
    FillWorkspace();
    WriteTestFile(workspace / "scripts" / script, "function BuildGraph(ctx) print('The new button works') end");

    Start();
    AwaitChangeAt(kAddNewPanel, [&] { ClickButton("open_ui_editor.lua"); });
    // The order matters: a later click needs what an earlier one made, selected or opened.
    for (const Point place : {kAddNewPanel, kAddButton, kNewButton, kScriptBox, kFirstScript, kSafeMode})
        desktop.Click(place);
    desktop.Enter(kPositionY, "100");
    desktop.Click(kSave);
    // Without this wait the signal from Stop() could overtake the save.
    AwaitFileWith("scripts/ui_panel.lua", script);
    Stop();

    Start();
    ClickButton(script);
    AwaitOutput("The new button works");
    Stop();
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(Working, AGraphChangedInTheNodeEditorRunsAsItsExportedScript)
{
    const std::string graph = "scripts/graphs/hello.graph.lua";
    const std::string greeting = "changed in the node editor";

    Start();
    OpenInNodeEditor(graph);
    desktop.Click(NodeTitle(workspace / graph, "greeting"));
    desktop.Enter(NodeEditorPlace::kVariableValue, greeting);
    desktop.Click(NodeEditorPlace::kSaveGraph);
    AwaitFileWith("scripts/graphs/script/hello.lua", greeting);
    Stop();
    // Has to come before the next Start(), which replaces the process whose errors are read here.
    EXPECT_THAT(Complaints(), IsEmpty());

    // The start-up script now does nothing but run the exported file, so the greeting shows that
    // the export works without the editor.
    WriteTestFile(workspace / "scripts/run_application.lua",
                  "function BuildGraph(ctx) end RunScript('hello.lua', '', false)");
    Start();
    AwaitOutput(greeting);
    Stop();
}

} // namespace
