/*
 * Clicks, hovers and edits a button on a test panel and checks what it triggers: its native
 * callback, its graph script or a Lua function. The fixture puts one button on the panel and keeps
 * a reference to it, which is valid as long as that element stays in place. Input goes through the
 * driver, so a click passes through the same drawing code that decides whether the script may run.
 */
#include "PanelTest.h"

namespace
{

class Button : public PanelTest
{
protected:
    Button() { button.label = "Go"; }

    UIButton& button = Add<UIButton>();
};

TEST_F(Button, RunsItsGraphThroughToANativeFunctionOnlyOutsideDesignMode)
{
    WriteTestFile("scripts/flip.lua", R"(
        function BuildGraph(ctx)
            local entry = ctx:CreateEntryNode(ImVec2(0, 0))
            local call = ctx:CreateNodeFromAutoFunction("TogglWireframe", ImVec2(300, 0))
            ctx:CreateLink(entry, "exec", call, "exec")
        end
    )");
    int clicks = 0;
    button.script = "flip.lua";
    button.onClick = [&] { ++clicks; };
    *Var::wireframe = false;

    *Var::uiEditorMode = true;
    // In design mode the click selects the element and still runs onClick, but the script is held
    // back, so wireframe stays false.
    driver.Click("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g_canvasUI.selectedElement, 0);
    EXPECT_FALSE(*Var::wireframe);

    // A middle click on the button leaves design mode; the next left click then runs both the
    // callback and the script.
    driver.ClickAt(PointOn(button), kMouseMiddle);
    ASSERT_FALSE(*Var::uiEditorMode);
    driver.Click("Go");
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(*Var::wireframe);
}

TEST_F(Button, SafeModeHoldsTheScriptBackWhileNothingIsSelected)
{
    button.script = CountingScript("guarded");
    button.safeMode = true;
    driver.Click("Go");
    EXPECT_EQ(RunsOf("guarded"), 0);
}

TEST_F(Button, ACloneCallsItsOwnScriptFunctionAfterTheSourceIsGone)
{
    ASSERT_TRUE(g_luaState.Run("function First() called = 1 end function Second() called = 2 end", "test"));
    button.script = "First";
    button.CallScriptFunctionOnClick();

    // This assignment destroys the source button, so the fixture's reference must not be used
    // after it. The script is changed on the clone alone, and the result 2 shows that its click
    // handler reads the clone's own field.
    panels[0].elements[0] = button.Clone();
    static_cast<UIButton&>(*panels[0].elements[0]).script = "Second";
    driver.Click("Go");

    EXPECT_EQ(g_luaState.Global("called").ToInt(), 2);
}

TEST_F(Button, ButtonsThatShareATextureAndAnIdAreEachClickable)
{
    std::vector<int> clicked;
    auto& twin = Add<UIButton>({50, 150});
    twin.id = button.id;
    twin.label = button.label;
    // The texture handle just has to be a non-null pointer here, and the address of the test
    // serves as one.
    twin.style = button.style = {.textureHandle = this, .useTexture = true};
    button.onClick = [&] { clicked.push_back(1); };
    twin.onClick = [&] { clicked.push_back(2); };

    driver.ClickAt(PointOn(twin));
    driver.ClickAt(PointOn(button));

    EXPECT_THAT(clicked, testing::ElementsAre(2, 1));
}

TEST_F(Button, GrowsUnderThePointerWithoutOvershootingAndShowsItsTranslatedTooltip)
{
    button.label = "Grow";
    button.tooltip = "hint";
    g_labelTranslations["hint"] = "100%s";
    driver.SetTimeStep(0.1f);
    driver.Frames(3);
    EXPECT_FALSE(driver.HasText("100%s"));

    driver.MoveMouse(PointOn(button));
    driver.Frame();
    // One step of 0.1 s leaves the growth unfinished at 212. The steps of 5 s further down are far
    // longer than the animation and must stop at exactly 220.
    EXPECT_THAT(driver.RectOf("Grow").Size(), IsAt(212, 42.4));
    EXPECT_TRUE(driver.HasText("100%s"));

    driver.SetTimeStep(5.0f);
    driver.Frames(2);
    EXPECT_THAT(driver.RectOf("Grow").Size(), IsAt(220, 44));
}

TEST_F(Button, AnyBorderFlagsCanBeDrawn)
{
    driver.MoveMouse(PointOn(button));
    for (const int flags : {-2, 0x11, 0xFF, 0x7FFFFFFF})
    {
        button.style.borderFlags = flags;
        // Thirty frames for each value give the hover growth time to go on while the border is
        // drawn; the size check at the end shows that the button still reacts.
        driver.Frames(30);
    }
    EXPECT_GT(driver.RectOf("Go").Size().x, 210);
}

TEST_F(Button, TheInspectorRenamesOnEnter)
{
    Inspect(button);
    // The Cyrillic text takes more than one byte per letter, and the element's name must follow
    // the label.
    driver.Fill("Label", "Стоп");
    EXPECT_EQ(button.label, "Стоп");
    EXPECT_EQ(button.name, "Стоп");
}

TEST_F(Button, AnEditableStyledButtonMovesAndKeepsItsLeastSize)
{
    ImVec2 position(100, 100);
    ImVec2 size(40, 20);
    driver.SetDrawInWindow(
        [&] { StyledButton::DrawEditableStyledButton(g_UIContext, "Edit", position, size, {}, {}, true); });

    driver.Drag({110, 110}, {160, 140});
    // The drag covers (50, 30), which is added to the starting position (100, 100).
    EXPECT_THAT(position, IsAt(150, 130));

    driver.MoveMouse({175, 142});
    driver.Press(kMouseRight);
    driver.MoveMouse({155, 132});
    // The right button resizes. Moving by (-20, -10) would leave 20 x 10, so the lower limit of 30
    // x 15 applies.
    EXPECT_THAT(size, IsAt(30, 15));
}

} // namespace
