/*
 * Drives the designer window with simulated clicks, drags and typing, then checks `panels`, the
 * selection in g_canvasUI and the saved layout file. The fixture keeps design mode on and draws
 * the editor before the panels in each frame. Widgets are found by their visible text, so row
 * captions such as "  [Label] Element" are part of what is checked. The selection is a pair of
 * panel index and element index, where -1 stands for none.
 */
#include "PanelTest.h"
#include "ui/qElementPalette.h"

using testing::HasSubstr;

namespace
{

class DesignerWindow : public PanelTest
{
protected:
    DesignerWindow()
    {
        // The tests start without a panel, so the first one they add is panels[0].
        panels.clear();
        *Var::uiEditorMode = true;
        driver.SetDraw([this] {
            CanvasUI::DrawEditor(scale, origin);
            CanvasUI::DrawAllPanels(scale, origin);
        });
        driver.Frames(2);
    }

    static std::pair<int, int> Selection() { return {g_canvasUI.selectedPanel, g_canvasUI.selectedElement}; }
};

TEST_F(DesignerWindow, OpensClearOfTheToolbarAndOfANewPanel)
{
    EXPECT_FALSE(driver.Has("Add Button"));
    driver.Click("Add New Panel");

    const UIRect window = driver.RectOf("UI Editor");
    EXPECT_GT(window.min.x, panels[0].windowPos.x + panels[0].windowSize.x);
    EXPECT_GT(window.min.y, 40);
    EXPECT_LT(window.max.x, 1280);
    EXPECT_GT(window.Size().y, 600);
    // The palette is laid out as a grid: the checkbox button shares the row of "Add Button", and
    // the separator button shares its column further down.
    EXPECT_LT(driver.RectOf("Save").min.y, driver.RectOf("Add Separator").min.y);
    EXPECT_EQ(driver.RectOf("Add Checkbox").min.y, driver.RectOf("Add Button").min.y);
    EXPECT_EQ(driver.RectOf("Add Separator").min.x, driver.RectOf("Add Button").min.x);
}

TEST_F(DesignerWindow, StaysWhereItWasLeftUntilTheDisplayShrinksFromUnderIt)
{
    const ImVec2 corner = driver.RectOf("UI Editor").min;
    // The window is held 8 pixels below its top edge and pulled 100 pixels to the left. The larger
    // display that follows must not move it again.
    driver.Drag(corner + ImVec2(200, 8), corner + ImVec2(100, 8));
    driver.SetDisplaySize({1600, 900});
    driver.Frames(2);
    EXPECT_THAT(driver.RectOf("UI Editor").min, IsAt(corner.x - 100, corner.y));

    // The window no longer fits, so it is brought back to 10 pixels from the right and bottom
    // edges: 1000 - 10 and 600 - 10.
    driver.SetDisplaySize({1000, 600});
    driver.Frames(2);
    EXPECT_THAT(driver.RectOf("UI Editor").max, IsAt(990, 590));
}

TEST_F(DesignerWindow, WhatWasAddedIsSavedAndLoadedAgain)
{
    driver.Click("Add New Panel");
    // Each palette entry adds one element, so the count of 12 further down has to change along
    // with the palette.
    for (const PaletteEntry& entry : ElementPalette())
        driver.Click(entry.title);
    driver.Click("Save");
    const std::string saved = ReadTestFile("scripts/ui_panel.lua");

    driver.Click("Delete Panel");
    EXPECT_TRUE(panels.empty());
    EXPECT_EQ(Selection(), std::pair(-1, -1));

    driver.Click("Load");
    ASSERT_EQ(panels.at(0).elements.size(), 12);
    driver.Click("Save");
    EXPECT_EQ(ReadTestFile("scripts/ui_panel.lua"), saved);
    EXPECT_THAT(saved, HasSubstr("{ label = \"Option 3\", script = \"script3\" }"));
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(DesignerWindow, LabelsAreUniqueWithinAPanelAndIdsOverAllPanels)
{
    for (const char* button : {"Add New Panel", "Add Checkbox", "Add Checkbox", "Add New Panel", "Add Checkbox"})
        driver.Click(button);

    const auto checkbox = [](int panel, int index) {
        const auto& element = dynamic_cast<UICheckbox&>(*panels.at(panel).elements.at(index));
        return element.id + " " + element.label;
    };
    EXPECT_EQ(panels[1].name, "New Panel##1");
    // The third checkbox is the first one in panel 1, so its label has no number, but its id
    // counts on from the two in panel 0 and ends in ##2.
    EXPECT_EQ(checkbox(0, 1), "Checkbox##1 Enable Feature 1");
    EXPECT_EQ(checkbox(1, 0), "Checkbox##2 Enable Feature");
}

TEST_F(DesignerWindow, ARowSelectsAnElementToEditOrDelete)
{
    AddPanel("Main", {0, 50}, {300, 300});
    Add<UILabel>().selected = true;
    // This leaves a null element at index 1. The list has to pass over it and still select index 2
    // for the image.
    panels[0].elements.emplace_back();
    UIImage& image = Add<UIImage>();
    image.name = "logo";

    driver.Click("  [Element] logo");
    EXPECT_EQ(Selection(), std::pair(0, 2));
    EXPECT_TRUE(image.selected);
    EXPECT_FALSE(panels[0].elements[0]->selected);

    driver.Click("Delete Element");
    EXPECT_EQ(panels[0].elements.size(), 2);
    EXPECT_TRUE(driver.Has("  [Label] Element"));
    EXPECT_TRUE(driver.HasText("Panel Settings"));

    // An element index past the end falls back to the panel's settings, while a panel index past
    // the end shows no settings.
    g_canvasUI.selectedElement = 9;
    driver.Frame();
    EXPECT_TRUE(driver.HasText("Panel Settings"));
    g_canvasUI.selectedPanel = 1;
    driver.Frame();
    EXPECT_FALSE(driver.HasText("Panel Settings"));
}

TEST_F(DesignerWindow, ANewPanelSelectsNoElementAndALoadSelectsNoOtherElement)
{
    for (const char* button : {"Add New Panel", "Add Button", "Add Checkbox", "Save", "  [Checkbox] Checkbox",
                               "Add New Panel", "Add Button", "Add Checkbox"})
        driver.Click(button);
    EXPECT_EQ(Selection(), std::pair(1, -1));
    EXPECT_TRUE(driver.HasText("Panel Settings"));

    // Deleting the button shifts the checkbox from index 1 to 0, while the saved file has it at 1.
    // The selection must follow the element, not its old index.
    for (const char* button : {"  [Button] Button", "Delete Element", "  [Checkbox] Checkbox", "Load"})
        driver.Click(button);
    EXPECT_EQ(Selection(), std::pair(0, 1));
    EXPECT_TRUE(driver.HasText("Checkbox Settings"));

    // The new panel is selected but is not in the file, so the load has nothing to select again.
    driver.Click("Add New Panel");
    driver.Click("Load");
    EXPECT_EQ(Selection(), std::pair(-1, -1));
}

TEST_F(DesignerWindow, APanelIsRenamedMovedAndDuplicated)
{
    driver.Click("Add New Panel");
    driver.Click("Add Button");
    driver.Fill("Name", "New Panel");
    EXPECT_EQ(panels[0].name, "New Panel##1");

    const UIRect position = driver.RectOf("Position");
    driver.Drag(position.min + ImVec2(60, 5), position.min + ImVec2(30, 5));
    EXPECT_LT(panels[0].windowPos.x, 40);

    // The source stays selected after the first copy, so the second click copies it again and
    // gives "New Panel Copy##1" instead of a copy of the copy.
    driver.Click("Duplicate");
    driver.Click("Duplicate");
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[1].name, "New Panel Copy");
    EXPECT_EQ(panels[2].name, "New Panel Copy##1");
    EXPECT_EQ(panels[2].elements.at(0)->id, "Button");
    EXPECT_EQ(Selection(), std::pair(0, -1));
}

} // namespace
