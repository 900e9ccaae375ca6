/*
 * Drives whole panels through moving, scaling, scrolling, selecting and hiding, and tests the
 * placement, flag, lookup and naming functions directly. A panel has a saved position and size as
 * well as a window rectangle on the display, which results from scale and origin, and many tests
 * check that one changes without disturbing the other. The list of panels, the scale and the
 * origin belong to the fixture and are read again on each draw, so a test changes them and then
 * runs a frame or two.
 */
#include "PanelTest.h"
#include "ui/qPanelWindow.h"

#include <limits>

namespace
{

using Canvas = PanelTest;

// The panel starts at (100, 100), so this point lies 8 pixels below its top edge.
const ImVec2 kOnTitleBar(300, 108);

TEST_F(Canvas, AMovedPanelStaysWhereItWasLeftThroughALanguageChange)
{
    driver.Drag(kOnTitleBar, kOnTitleBar + ImVec2(60, 40));
    EXPECT_THAT(panels[0].position, IsAt(160, 140));

    for (const char* title : {"Головна", "Main"})
    {
        // The title on display changes, but the window must still count as the same one, or ImGui
        // would treat it as new and forget where it was.
        g_labelTranslations["Main"] = title;
        driver.Frames(2);
        EXPECT_THAT(driver.RectOf(title).min, IsAt(160, 140));
        EXPECT_THAT(panels[0].size, IsAt(500, 400));
    }
}

TEST_F(Canvas, AReloadedPanelGoesBackToItsSavedPlace)
{
    driver.Drag(kOnTitleBar, kOnTitleBar + ImVec2(60, 40));
    // ImGui remembers a window's position by its name, even while the panel is gone. The new
    // panel's saved place has to win over that memory.
    panels.clear();
    AddPanel("Main", {100, 100}, {500, 400});
    driver.Frames(2);
    EXPECT_THAT(panels[0].windowPos, IsAt(100, 100));
}

TEST_F(Canvas, PanelsOfOneNameHaveTheirOwnWindowsAndElementsOfOneIdTheirOwnSelection)
{
    *Var::uiEditorMode = true;
    const ImVec2 point = PointOn(Add<UIButton>());
    // The copy has the same name and its element the same id. It stands 600 pixels to the right,
    // hence the offset of the click below.
    panels.push_back(UIPanel(panels[0]));
    panels[1].position.x = 700;

    driver.ClickAt(point + ImVec2(600, 0));

    EXPECT_THAT(panels[0].windowPos, IsAt(100, 100));
    EXPECT_THAT(panels[1].windowPos, IsAt(700, 100));
    EXPECT_EQ(g_canvasUI.selectedPanel, 1);
    EXPECT_EQ(g_canvasUI.selectedElement, 0);
}

TEST_F(Canvas, CollapsingMinimisingAndRescalingLeaveTheSavedGeometryAlone)
{
    panels[0].size = {333, 301};
    driver.DoubleClickAt(kOnTitleBar);
    ASSERT_LT(driver.RectOf("Main").Size().y, 100);
    driver.DoubleClickAt(kOnTitleBar);

    // A display without any area is what a minimised window reports; fitting the panels to it must
    // not shrink their saved size.
    driver.SetDisplaySize({0, 0});
    driver.Frames(2);
    driver.SetDisplaySize({1280, 720});

    // Many uneven scales in a row would let rounding errors build up if the scaled size were
    // written back. At the end, 333 * 2 gives a window 666 wide, while the saved width is still
    // 333.
    for (scale.x = 0.75f; scale.x < 1.5f; scale.x += 0.07f)
        driver.Frame();
    scale.x = 2.0f;
    driver.Frame();

    EXPECT_THAT(panels[0].position, IsAt(100, 100));
    EXPECT_THAT(panels[0].size, IsAt(333, 301));
    EXPECT_THAT(panels[0].windowSize, IsAt(666, 301));
}

TEST_F(Canvas, AHiddenStaticPanelAppearsRelativeToTheOriginWhenShown)
{
    Add<UIButton>().onClick = [] { FindPanelByName("Popup")->visible = true; };
    UIPanel& popup = AddPanel("Popup", {10, 20}, {120, 130});
    popup.isStatic = true;
    popup.visible = false;
    scale = {1.5f, 1.5f};
    origin = {100, 50};

    driver.ClickAt(PointOn(*panels[0].elements[0]));

    // Position is origin plus scaled offset: 100 + 10 * 1.5 = 115 and 50 + 20 * 1.5 = 80. The size
    // is scaled as well, 120 * 1.5 = 180, while the saved position stays at (10, 20).
    EXPECT_THAT(driver.RectOf("Popup").min, IsAt(115, 80));
    EXPECT_THAT(driver.RectOf("Popup").Size(), IsAt(180, 195));
    EXPECT_THAT(popup.position, IsAt(10, 20));
}

TEST_F(Canvas, AClickMayAddOrRemoveAnyPanel)
{
    auto& button = Add<UIButton>();
    Add<UILabel>({50, 150});
    const ImVec2 point = PointOn(button);
    button.script = CountingScript("afterwards");

    // The callback runs while the panels are being drawn, and growing the list may move them in
    // memory. The second callback even removes the button whose click is being handled. The script
    // must still run after both, which makes two runs.
    button.onClick = [] { panels.resize(100); };
    driver.ClickAt(point + ImVec2(100, 0));
    ASSERT_EQ(panels.size(), 100u);

    panels.resize(1);
    button.onClick = [] { panels.clear(); };
    driver.ClickAt(point);
    EXPECT_TRUE(panels.empty());
    EXPECT_EQ(RunsOf("afterwards"), 2);
}

TEST_F(Canvas, ScrollingBringsElementsBelowThePanelIntoReach)
{
    Add<UIButton>({50, 450}).label = "Low";
    driver.MoveMouse({400, 300});
    driver.Wheel(-50);
    driver.Frames(2);
    // The panel's lower edge is at 100 + 400 = 500, and the button starts out below it.
    EXPECT_LE(driver.RectOf("Low").max.y, 500);
}

TEST_F(Canvas, TheWheelZoomsTheSelectedPanelsGridWithinBounds)
{
    *Var::showCanvasGrid = true;
    driver.MoveMouse({400, 300});
    // No panel is selected yet, so the wheel leaves the grid alone. After the click each notch
    // adds 0.1, and the scale cannot fall below 0.2.
    driver.Wheel(1);
    EXPECT_EQ(panels[0].gridScale, 1.0f);

    driver.ClickAt({400, 300});
    driver.Wheel(2);
    EXPECT_FLOAT_EQ(panels[0].gridScale, 1.2f);
    driver.Wheel(-100);
    EXPECT_FLOAT_EQ(panels[0].gridScale, 0.2f);
}

TEST_F(Canvas, APanelStaysOnTheDisplayWhateverItsFieldsHold)
{
    *Var::showCanvasGrid = *Var::uiEditorMode = true;
    g_canvasUI.selectedPanel = 0;
    UIPanel& panel = panels[0];
    // This adds an empty slot without an element, which drawing has to skip.
    panel.elements.emplace_back();

    // The values cover zero, almost zero, negative, close to the float maximum, where a sum can
    // overflow, and NaN. A comparison with NaN is false, so the checks below also fail if one gets
    // through to the window.
    for (const float number : {0.0f, 1e-30f, -5.0f, 3e38f, std::numeric_limits<float>::quiet_NaN()})
    {
        panel.position = panel.size = panel.minSize = panel.maxSize = {number, number};
        panel.gridScale = panel.style.rounding = panel.style.padding = number;
        panel.needsReposition = true;
        driver.Frames(3);
        EXPECT_TRUE(panel.windowPos.x >= 0 && panel.windowPos.x + panel.windowSize.x <= 1280) << number;
        EXPECT_GE(panel.size.x, 100) << number;
    }
}

TEST_F(Canvas, AClickOutsideEveryPanelOfANameHidesThemAll)
{
    AddPanel("Main", {400, 100}, {200, 200});
    scale = {2, 1};
    driver.SetDraw([this] {
        CanvasUI::DrawAllPanels(scale, origin);
        HidePanelOnOutsideClick("Main");
    });

    // At a scale of (2, 1) the first panel reaches from 200 to 1200 across, so this point is
    // inside it but outside the second, and nothing is hidden. The next click, at 150, is outside
    // both; without the scale it would still count as inside the first.
    driver.ClickAt({1100, 450});
    EXPECT_TRUE(panels[0].visible && panels[1].visible);
    driver.ClickAt({150, 450});
    EXPECT_FALSE(panels[0].visible || panels[1].visible);
}

TEST(PanelWindow, IsKeptWithinTheDisplay)
{
    UIPanel panel;
    panel.position = {1200, -30};
    panel.size = {300, 900};
    panel.minSize = {400, 300};
    panel.maxSize = {100, 0};

    const PanelPlacement place = PlacePanel(panel, {1, 1}, {}, {1280, 200});

    EXPECT_THAT(place.position, IsAt(980, 0));
    // The least height of 300 is cut to the display's 200. The greatest size, (100, 0), is smaller
    // than the least one and is raised to it.
    EXPECT_THAT(place.minSize, IsAt(400, 200));
    EXPECT_THAT(place.maxSize, IsAt(400, 200));
}

TEST(PanelWindow, BorderlessOverridesTheSwitchesButNotStatic)
{
    UIPanel panel;
    panel.noMove = panel.HorisontalScrollbar = true;
    EXPECT_EQ(PanelWindowFlags(panel), ImGuiWindowFlags_NoMove | ImGuiWindowFlags_HorizontalScrollbar);
    panel.borderless = true;
    // Borderless uses a fixed set of flags and ignores both switches set above. A static panel
    // still adds NoMove to that set.
    EXPECT_EQ(PanelWindowFlags(panel), 0xAB);
    panel.isStatic = true;
    EXPECT_EQ(PanelWindowFlags(panel), 0xAB | ImGuiWindowFlags_NoMove);
}

using PanelList = PanelTest;

TEST_F(PanelList, LookupsTakeTheFirstMatchAndSkipEmptySlots)
{
    panels[0].elements.emplace_back();
    Add<UILabel>().name = "status";
    AddPanel("Other", {}, {}).id = "other";
    Add<UILabel>().name = "status";

    int panel = -1;
    int element = -1;
    EXPECT_TRUE(FindElementByName("status", panel, element));
    // The capital letter makes this lookup fail, and a failed lookup must leave both indexes as
    // they were. They stay at (0, 1), as the empty slot holds index 0.
    EXPECT_FALSE(FindElementByName("Status", panel, element));
    EXPECT_EQ(std::pair(panel, element), std::pair(0, 1));
    EXPECT_EQ(FindPanelByID("other"), &panels[1]);
    EXPECT_EQ(FindPanelByName("other"), nullptr);

    SelectElementById("Element##1");
    // An unknown id keeps the selection made just before. Element##1 is the label on the second
    // panel, since ids are unique across panels.
    SelectElementById("unknown");
    EXPECT_EQ(std::pair(g_canvasUI.selectedPanel, g_canvasUI.selectedElement), std::pair(1, 0));
}

TEST_F(PanelList, UniqueNamesTakeTheFirstFreeNumber)
{
    Add<UIButton>().label = "Button##x";
    Add<UICheckbox>().label = "Button 1";
    // This label does not reserve its text, so "Button 2" is free below. The other two are taken:
    // "Button##x" counts as "Button", its part before the ##, and "Button 1" belongs to the
    // checkbox.
    Add<UILabel>().label = "Button 2";
    AddPanel("Main##1", {}, {});

    EXPECT_EQ(MakeUniquePanelName("Main"), "Main##2");
    // Panel ids are checked apart from panel names, so "Main" is still free as an id though two
    // panels use it in their names.
    EXPECT_EQ(MakeUniquePanelId("Main"), "Main");
    EXPECT_EQ(MakeUniqueElementId("Element"), "Element##3");
    EXPECT_EQ(MakeUniqueLabel(panels[0], "Button"), "Button 2");
    EXPECT_EQ(MakeUniqueLabel(panels[1], "Button"), "Button");
}

} // namespace
