/*
 * Clicks and drags through a drawn list of two cubes and checks the selection, the opacity and the
 * flags that block the camera. The cubes are members, so they are in the scene before the
 * constructor adds the list element. The destructor empties the scene first and then refreshes the
 * selection manager. The last test draws scrolling text directly and keeps its offset from frame
 * to frame.
 */
#include "PanelTest.h"
#include "qSelectionManager.h"
#include "support/ui/TestMeshes.h"

namespace
{

class SceneList : public PanelTest
{
protected:
    SceneList() { Add<SceneObjectsElement>(); }

    ~SceneList() override
    {
        g_scene.Clear();
        g_SelectionManager.Refresh();
    }

    ModelObject& first = AddCube();
    ModelObject& second = AddCube();
};

TEST_F(SceneList, BarsSelectAndHidingTheSelectedObjectDeselectsIt)
{
    driver.Click("##CustomBar_0");
    driver.KeyDown(UIKey::LeftCtrl);
    driver.Click("##CustomBar_1");
    driver.KeyUp(UIKey::LeftCtrl);
    EXPECT_THAT(g_SelectionManager.SelectedObjects(), testing::ElementsAre(&first, &second));

    driver.Click("##CustomBar_1");
    EXPECT_THAT(g_SelectionManager.SelectedObjects(), testing::ElementsAre(&second));

    driver.Click("##Visibility_0");
    EXPECT_FALSE(first.visible);
    EXPECT_EQ(g_SelectionManager.selectedIndex, 1);
    driver.Click("##Visibility_1");
    EXPECT_EQ(g_SelectionManager.selectedObject, nullptr);
}

TEST_F(SceneList, DraggingABarChangesOpacityWhileTheCameraIsBlocked)
{
    first.hiddenFromList = true;
    driver.Hover("##CustomBar_1");
    EXPECT_FALSE(driver.Has("##CustomBar_0"));
    const UIRect bar = driver.RectOf("##CustomBar_1");

    driver.Press();
    // The pointer ends a quarter of the way along the bar, yet 0.75 is expected: the drag counts
    // the 0.25 of the width moved since the press.
    driver.MoveMouse(bar.Center() - ImVec2(bar.Size().x / 4, 0));
    EXPECT_NEAR(second.opacity, 0.75f, 0.01f);
    EXPECT_TRUE(*Var::blockMouseScroll && *Var::blockMouseRotation);

    driver.Release();
    driver.MoveMouse({1000, 600});
    EXPECT_FALSE(*Var::blockMouseScroll || *Var::blockMouseRotation);
}

TEST_F(SceneList, APanelThatClosesUnderThePointerLetsTheCameraGoOnce)
{
    driver.Hover("##CustomBar_0");
    ASSERT_TRUE(*Var::blockMouseRotation);
    panels.front().visible = false;
    driver.Frame();
    EXPECT_FALSE(*Var::blockMouseScroll || *Var::blockMouseRotation);

    *Var::blockMouseScroll = true; // As a script might.
    // The list is no longer drawn, so a second frame must not clear a flag that was set after the
    // first.
    driver.Frame();
    EXPECT_TRUE(*Var::blockMouseScroll);
}

TEST_F(SceneList, ALongNameScrollsToItsEndWhileHoveredAndBack)
{
    const std::string name(40, 'w');
    float offset = 0.0f;
    float textWidth = 0.0f;
    bool hovered = true;
    driver.SetDrawInWindow([&] {
        textWidth = g_UIContext->CalcTextSize(name).x;
        DrawScrollingText(g_UIContext->GetWindowDrawList(), {}, {100, 15}, name, 150, 0.5f, hovered, offset);
    });

    driver.Frames(20);
    // A frame moves the text by at most 150 * 0.5 = 75, and the offset stops 16 past the point
    // where the text's end meets the 100 wide box.
    EXPECT_EQ(offset, textWidth - 100 + 16);
    hovered = false;
    driver.Frame();
    EXPECT_EQ(offset, textWidth - 100 + 16 - 75);
    driver.Frames(20);
    EXPECT_EQ(offset, 0.0f);
}

} // namespace
