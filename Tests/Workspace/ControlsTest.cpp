/*
 * Works the default workspace the way a user does, clicking and dragging its controls and then
 * checking variables, panels, labels and the selected object. Layout elements are mostly clicked
 * by name through the fixture's Click, which works out the screen position from the panel data;
 * the driver's own calls find widgets by the label on screen. Several tests also check that no two
 * visible panels overlap, since a covered control could not be clicked.
 */
#include "IMaterialService.h"
#include "WorkspaceTest.h"
#include "commands/qElementCommands.h"
#include "commands/qPanelCommands.h"
#include "qLuaLists.h"
#include "qMaterialManager.h"
#include "qToolMode.h"
#include "ui/qLayoutFile.h"

#include <memory>

namespace
{

struct WorkspaceControls : DefaultWorkspace
{
    /// Clicks the middle of an element. Labels repeat; names do not.
    void Click(const std::string& name)
    {
        int panelIndex = 0;
        int elementIndex = 0;
        // A failed ASSERT returns from this helper only; the calling test records the failure and
        // goes on.
        ASSERT_TRUE(FindElementByName(name, panelIndex, elementIndex)) << name;
        const UIPanel& panel = panels[panelIndex];
        const UIElement& element = *panel.elements[elementIndex];
        ASSERT_TRUE(panel.visible) << panel.name;
        // Element positions are relative to their panel. With a panel at x 100 and an element at
        // 10 that is 40 wide, the click lands at 100 + 10 + 20 = 130.
        driver.ClickAt({panel.position.x + element.position.x + element.size.x * 0.5f,
                        panel.position.y + element.position.y + element.size.y * 0.5f});
        driver.Frames(2);
    }

    static void ExpectNoPanelsToOverlap()
    {
        for (const UIPanel& a : panels)
        {
            for (const UIPanel& b : panels)
            {
                // Panels that only touch count as apart: one from 0 to 100 and one starting at 100
                // pass, because the comparison is <=.
                const bool isApart = a.position.x + a.size.x <= b.position.x ||
                                     b.position.x + b.size.x <= a.position.x ||
                                     a.position.y + a.size.y <= b.position.y || b.position.y + b.size.y <= a.position.y;
                EXPECT_TRUE(&a == &b || !a.visible || !b.visible || isApart) << a.name << " and " << b.name;
            }
        }
    }
};

TEST_F(WorkspaceControls, TheGreetingShowsUntilThereIsAModelAndTheFiguresFollowTheSelection)
{
    EXPECT_TRUE(driver.Has("Open a model"));
    EXPECT_FALSE(driver.Has("Delete"));
    driver.Frames(100);

    SelectCube();
    driver.Frames(35);
    EXPECT_FALSE(driver.Has("Open a model"));
    // A cube has 6 faces of 2 triangles, which makes 12. Each face has 4 corners of its own, which
    // makes 24 vertices and not 8.
    EXPECT_EQ(GetLabelText(0, "stat_triangles"), "12");
    EXPECT_EQ(GetLabelText(0, "stat_vertices"), "24");
}

TEST_F(WorkspaceControls, TheToolbarsSwitchesGoOnAndOffAgain)
{
    // Only the first entry spells out its type: the list's element type is deduced from it, and
    // the braced ones convert.
    for (const auto& [button, variable] : {std::pair{"toggle_wireframe", Var::wireframe},
                                           {"toggle_node_editor", Var::showNodeEditor},
                                           {"open_ui_editor", Var::uiEditorMode}})
    {
        Click(button);
        EXPECT_TRUE(*variable) << button;
        Click(button);
        EXPECT_FALSE(*variable) << button;
    }
    // The second click on open_ui_editor happens with design mode on, where a click could also
    // select the element under it.
    for (const UIElement* element : All<UIElement>())
        EXPECT_FALSE(element->selected) << element->name << " keeps the designer's outline";
}

TEST_F(WorkspaceControls, EachToolButtonEntersItsToolAndShowsItsPanelBesideTheOthers)
{
    struct Case
    {
        const char* button;
        ToolMode mode;
        const char* panel;
    };
    SelectCube();
    Click("toggle_tutorial");
    // The overlap check skips hidden panels, so the toast has to be on screen to be included.
    SetPanelVisibleByName("UpdateToast", true);

    // tool_select comes last on purpose: the mode is Block by then, so None can only be the result
    // of leaving that tool.
    for (const auto& [button, mode, panel] : {
             Case{"tool_lay_flat", ToolMode::OrientToFace, "Lay flat"},
             {"tool_distance", ToolMode::MeasureDistance, "Distance"},
             {"tool_size", ToolMode::BoundsMeasure, "Size"},
             {"tool_normals", ToolMode::Normals, "Normals"},
             {"tool_cross_section", ToolMode::CrossSection, "Cross-section"},
             {"tool_heat_map", ToolMode::Block, "Blocking undercuts"},
             {"tool_select", ToolMode::None, "Select and move"},
         })
    {
        SCOPED_TRACE(button);
        Click(button);
        EXPECT_EQ(current_tool_Mode, mode);
        EXPECT_TRUE(IsPanelVisibleByName(panel));
        EXPECT_EQ(GetElementPosition_Wrapper(0, "tool_marker").y, GetElementPosition_Wrapper(0, button).y);
        // Holds in both directions: the map comes on with Block and has to go off again with the
        // next case.
        EXPECT_EQ(*Var::showDeformationMap, mode == ToolMode::Block);
        ExpectNoPanelsToOverlap();
    }
}

TEST_F(WorkspaceControls, TheSlidersSetUpTheNormals)
{
    SelectCube();
    Click("tool_normals");
    driver.Fill("Length", "12");
    driver.Fill("Width", "3");
    driver.Fill("Count", "500");

    // The length slider works in hundredths, so 12 becomes 0.12, while width and count are stored
    // as typed.
    EXPECT_FLOAT_EQ(*Var::normalsLength, 0.12f);
    EXPECT_EQ(*Var::normalsThickness, 3.0f);
    EXPECT_EQ(*Var::normalsMaxLines, 500.0f);
}

TEST_F(WorkspaceControls, TheObjectPanelShowsAndChangesTheSelectionAndTheToolbarUndoesThat)
{
    ModelObject& cube = SelectCube();
    cube.set_Position({1.0f, 2.0f, 3.0f});
    driver.Frames(2);
    EXPECT_EQ(GetElementValue_Vec3("object_position", 0).y, 2.0f);

    const UIRect fields = driver.RectOf("Position");
    // The rectangle spans all three fields; 10 units in from its top left corner is inside the
    // first, x.
    const ImVec2 firstField(fields.min.x + 10.0f, fields.min.y + 10.0f);
    driver.Drag(firstField, {firstField.x + 40.0f, firstField.y});
    const glm::vec3 dragged = cube.transform.getPosition();
    EXPECT_GT(dragged.x, 2.0f);
    EXPECT_EQ(dragged.z, 3.0f);

    Click("undo");
    // One undo goes all the way back to 1, so the whole drag has to be a single step and not one
    // per frame.
    EXPECT_EQ(cube.transform.getPosition().x, 1.0f);
    Click("redo");
    EXPECT_EQ(cube.transform.getPosition(), dragged);

    Click("reset_object");
    EXPECT_EQ(cube.transform.getPosition(), glm::vec3(0.0f));
    EXPECT_EQ(cube.transform.getScale(), glm::vec3(1.0f));
    Click("delete_object");
    EXPECT_TRUE(g_scene.IsEmpty());
}

TEST_F(WorkspaceControls, EveryListedMaterialHasAButtonThatPutsItOn)
{
    const std::vector<std::string> names = LoadMaterialListFromLua("configs/materials_loader.lua");
    const std::unique_ptr<IMaterialService> service(CreateMaterialService(nullptr));
    service->SetPriorityList(names);
    service->InitFromFiles("configs/materials_list.lua", "");
    service->LoadAll();
    // Stops here if any material failed to load, before the loop starts looking them up by name.
    ASSERT_EQ(service->GetLoaded(), service->GetTotal());
    ASSERT_GE(names.size(), 2u);

    const ModelObject& cube = SelectCube();
    for (const std::string& name : names)
    {
        ASSERT_TRUE(service->GetByName(name)) << name;
        // Added before the click, so that the name has an index by the time the cube's index is
        // compared with it.
        materialManager.addMaterial(*service->GetByName(name));
        Click("material_" + name);
        EXPECT_EQ(cube.materialIndex, materialManager.getMaterialIndex(name)) << name;
    }
}

TEST_F(WorkspaceControls, TheTutorialTurnsItsPagesAndStopsAtBothEnds)
{
    Click("welcome_tour");
    ExpectNoPanelsToOverlap();
    Click("tutorial_back");
    EXPECT_TRUE(driver.HasText("1/6  Open a model"));

    // From page 1 five clicks reach page 6, and the other three must have no effect. One step back
    // then gives page 5; pages that wrapped round would end somewhere else.
    for (int click = 0; click < 8; ++click)
        Click("tutorial_next");
    Click("tutorial_back");
    EXPECT_TRUE(driver.HasText("5/6  Design your own panels"));
    EXPECT_THAT(GetLabelText(0, "tutorial_body"), testing::HasSubstr("UI Editor"));

    Click("tutorial_close");
    EXPECT_FALSE(IsPanelVisibleByName("Tutorial"));
}

TEST_F(WorkspaceControls, TheChosenLanguageComesBackAtTheNextStart)
{
    Click("language");
    driver.Click("Українська");
    EXPECT_TRUE(driver.Has("Відкрити"));

    // Also with the layout as the UI Editor writes it.
    SavePanelsToLua("scripts/ui_panel.lua");
    // Empties the translations in memory, so that after Start they can only come from what was
    // stored.
    g_labelTranslations.clear();
    Start();
    EXPECT_TRUE(driver.Has("Відкрити"));

    Click("language");
    driver.Click("English");
    EXPECT_TRUE(driver.Has("Open"));
}

TEST_F(WorkspaceControls, ARequestToCloseShowsTheQuestionUntilItIsCancelledEvenInDesignMode)
{
    Click("open_ui_editor");
    *Var::showConfirmExitPopup = true;
    // Design mode is still on here, and the question has to appear and answer clicks all the same.
    driver.Frames(3);
    ExpectNoPanelsToOverlap();

    Click("exit_cancel");
    EXPECT_FALSE(*Var::showConfirmExitPopup);
    EXPECT_FALSE(IsPanelVisibleByName("Quit"));
}

} // namespace
