/*
 * Drives the panel and element commands by name and panel index, and checks the panels, elements
 * and messages that result. The fixture fills the shared panel list, Add creates the elements, and
 * the commands then have to find them from another panel's index. Tests about drawing, clicks and
 * hiding run frames through the driver, while the others call the commands alone. Failure shows as
 * false, -1, -9999, an empty value or an error text, depending on the command.
 */
#include "commands/qElementCommands.h"
#include "commands/qPanelCommands.h"
#include "qSelectionManager.h"
#include "qTextureBridge.h"
#include "qTimeSystem.h"
#include "support/editor/EditorTest.h"
#include "support/ui/TestMeshes.h"
#include "ui/qCanvas.h"
#include "ui/qPanel.h"
#include "ui/qUIElements.h"

#include <climits>
#include <thread>

namespace
{

/// Two panels. Elements go into the second, while the commands are given the index of the first.
struct PanelCommandsTest : EditorTest
{
    PanelCommandsTest()
    {
        panels.resize(2);
        panels[0].name = "First";
        // Keep the spelling: the click test addresses the panel by it.
        panels[1].name = "objectts_props";
    }

    template <typename Element>
    static Element& Add(const std::string& name)
    {
        // The cast needs no check, since the element is created as that type in the same
        // statement. Elements are held by pointer, so the reference outlives growth of the list.
        auto& element = static_cast<Element&>(*panels[1].elements.emplace_back(std::make_unique<Element>()));
        element.id = element.name = name;
        return element;
    }

    /// Lets the clock tick, and gives the speed that covers `distance` in that frame.
    static float SpeedFor(float distance)
    {
        TimeSystem::Init();
        // Without the pause the frame time could be zero, and the division below would give
        // infinity. The time then stays fixed until the next Update, so repeated commands take
        // equal steps.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        TimeSystem::Update();
        return distance / static_cast<float>(TimeSystem::DeltaTime());
    }
};

TEST_F(PanelCommandsTest, APanelIsFoundMeasuredAndMovedByName)
{
    addSceneObjectsPanel();
    const std::string name = "Scene Objects";
    driver.SetDraw([] { CanvasUI::DrawAllPanels({1, 1}, {0, 0}); });
    EXPECT_TRUE(SetPanelPositionByName(name, 100, 50));
    driver.Frames(3);

    // The new panel is appended behind the fixture's two, hence index 2.
    EXPECT_EQ(FindPanelByName_Wrapper(name), 2);
    EXPECT_EQ(GetPanelPositionByName(name), (Vec2{100, 50}));
    EXPECT_EQ(GetPanelSizeByName(name), (Vec2{300, 500}));
    EXPECT_EQ((Vec2{GetPanelWidth(name), GetPanelHeight(name)}), (Vec2{300, 500}));

    // Positions are given in scaled units and stored unscaled: 100 / 2 = 50 across and 50 / 0.5 =
    // 100 down. The NAN call comes before the check, so it must leave both alone.
    g_canvas.lastScale = {2, 0.5f};
    EXPECT_TRUE(SetPanelPositionByName(name, 100, 50));
    EXPECT_FALSE(SetPanelPositionByName(name, NAN, 0));
    EXPECT_EQ((Vec2{GetPanelPosX(name), GetPanelPosY(name)}), (Vec2{50, 100}));

    EXPECT_EQ(FindPanelByName_Wrapper("missing"), -1);
    EXPECT_FALSE(SetPanelVisibleByName("missing", true));
    EXPECT_FALSE(SetPanelPositionByName("missing", 1, 1));
    EXPECT_EQ(GetPanelSizeByName("missing"), Vec2{});
}

TEST_F(PanelCommandsTest, AClickElsewhereHidesAPanelExceptInDesignMode)
{
    driver.SetDraw([] { AutoHideTargetPanels("First"); });
    // Design mode has to come first, because the second pass hides the panel and nothing shows it
    // again.
    for (const bool designMode : {true, false})
    {
        *Var::uiEditorMode = designMode;
        driver.ClickAt({900, 600});
        EXPECT_EQ(IsPanelVisibleByName("First"), designMode);
    }
}

TEST_F(PanelCommandsTest, OnlyAClickWithASelectionOpensThePropertiesPanelAtTheMouse)
{
    // HasMouseMoved works in pairs: the call at the press answers false, and the one at the
    // release is true if the mouse stayed put and something is selected, the reverse of what its
    // name suggests.
    const auto pressAndRelease = [&](ImVec2 from, ImVec2 to) {
        driver.MoveMouse(from);
        EXPECT_FALSE(HasMouseMoved());
        driver.MoveMouse(to);
        return HasMouseMoved();
    };
    EXPECT_FALSE(SetPanelVisibleByName("objectts_props", false));
    EXPECT_FALSE(pressAndRelease({30, 40}, {30, 40}));
    g_SelectionManager.Select(&AddCube());
    // A single pixel of travel is enough to make it a drag.
    EXPECT_FALSE(pressAndRelease({30, 40}, {30, 41}));
    EXPECT_FALSE(panels[1].visible);

    EXPECT_TRUE(pressAndRelease({30, 40}, {30, 40}));
    EXPECT_TRUE(panels[1].visible);
    EXPECT_EQ(panels[1].position, ImVec2(30, 40));
}

TEST_F(PanelCommandsTest, NumbersAreConvertedForEachKindOfElement)
{
    Add<UILabel>("label");
    Add<UIDragFloat>("drag");
    Add<UISliderFloat>("float");
    Add<UISliderInt>("int");
    Add<UICheckbox>("box");
    // In `stored`, -9999 marks a row where setting must fail, and is also what the getter then
    // returns. The int slider cuts toward zero, 2.9 to 2 and -2.9 to -2, and the checkbox turns
    // 0.1 into 1.
    const struct
    {
        const char* name;
        float given, stored;
    } cases[] = {{"drag", 2.5f, 2.5f}, {"float", -7, -7}, {"int", 2.9f, 2},    {"int", -2.9f, -2},
                 {"box", 0.1f, 1},     {"box", 0, 0},     {"label", 1, -9999}, {"missing", 1, -9999}};
    for (const auto& [name, given, stored] : cases)
    {
        // Even -5, which is no panel's index, finds the element by its name.
        EXPECT_EQ(SetElementValue_Wrapper(name, -5, given), stored != -9999) << name;
        // NAN is tried after the valid value, so the getter below also shows that it overwrote
        // nothing.
        EXPECT_FALSE(SetElementValue_Wrapper(name, -5, NAN)) << name;
        EXPECT_EQ(GetElementValue_Wrapper(name, -5), stored) << name;
    }

    // 1e30 is beyond int, where a plain conversion is undefined, so the value is held at INT_MAX.
    SetElementValue_Wrapper("int", 0, 1e30f);
    EXPECT_EQ(GetElementInt_Wrapper("int", 0), INT_MAX);
    // 2^24 + 1 is the first whole number that a float rounds away, so the int commands must not
    // pass through float.
    SetElementInt_Wrapper("int", 0, 16777217);
    EXPECT_EQ(GetElementInt_Wrapper("int", 0), 16777217) << "which no float holds";
    EXPECT_EQ(GetElementInt_Wrapper("drag", 0), -9999);
    // The answer is the position within the panel that holds the element: label 0, drag 1, float
    // 2, int 3.
    EXPECT_EQ(FindElementByName_Wrapper("int", 0), 3);
    EXPECT_EQ(FindElementByName_Wrapper("missing", 0), -1);
}

TEST_F(PanelCommandsTest, TextsAndOpacityNeedSomePanelsIndex)
{
    UILabel& label = Add<UILabel>("label");
    UIButton& button = Add<UIButton>("button");
    *Add<UIInputTextArea>("blank").text = " \t\n";
    *Add<UIInputTextArea>("notes").text = " é ";

    SetLabelText(0, "label", "new");
    // Unlike the number commands, these need an index that exists: 0 reaches the label in the
    // other panel, while 2 and -1 reach nothing.
    SetLabelText(2, "label", "lost");
    EXPECT_EQ(GetLabelText(0, "label"), "new");
    EXPECT_EQ(GetLabelText(-1, "label"), "");
    EXPECT_EQ(GetTextFromTextArea(0, "notes"), " é ");
    EXPECT_TRUE(HasAnyText(0, "notes"));
    // Blanks, tabs and line breaks alone do not count as text.
    EXPECT_FALSE(HasAnyText(0, "blank"));

    // Opacity below 0 is held at 0, and NAN leaves the earlier 0.25. A label keeps it in its own
    // field, a button in its style.
    SetElementVisible(0, "label", -3);
    SetElementVisible(0, "button", 0.25f);
    SetElementVisible(0, "button", NAN);
    EXPECT_EQ(label.alpha, 0);
    EXPECT_EQ(button.style.alpha, 0.25f);
}

TEST_F(PanelCommandsTest, VectorCommandsSayWhatIsMissing)
{
    Add<UIDragFloat3>("vector");
    Add<UILabel>("label");
    SetElementValue_DragFloat3({1, 2, 3}, "vector", 0);
    // One NAN refuses the whole vector, so 4 and 6 do not arrive either.
    SetElementValue_DragFloat3({4, NAN, 6}, "vector", 0);
    EXPECT_EQ(GetElementValue_Vec3("vector", 0), (Vec3{1, 2, 3}));

    EXPECT_EQ(GetElementValue_Vec3("label", 0), (Vec3{-9999, -9999, -9999}));
    GetElementValue_Vec3("gone", 0);
    EXPECT_EQ(GetElementPosition_Wrapper(7, "label"), (Vec2{-9999, -9999}));
    SetElementPosition_Wrapper(1, "gone", {}, 0);
    // The output is read once for the whole test, which checks the order too and shows that the
    // NAN was refused without a message.
    EXPECT_EQ(output.TakeErr(), "[GetElementValue_Vec3] Element is not a UIDragFloat3: label\n"
                                "[GetElementValue_Vec3] Element not found: gone\n"
                                "[GetElementPosition_Wrapper] Invalid panel index: 7\n"
                                "[SetElementPosition_Wrapper] Element not found: gone in panel 1\n");
}

TEST_F(PanelCommandsTest, AnElementMovesOneStepACallAndNeverOvershoots)
{
    const UILabel& label = Add<UILabel>("label");
    // The target is 50 away from the origin, so a step of 30 covers 0.6 of it: 18 across and 24
    // down. The next step has only 20 left and must land exactly.
    const float speed = SpeedFor(30);
    SetElementPosition_Wrapper(0, "label", {30, 40}, speed);
    EXPECT_NEAR(label.position.x, 18, 1e-3);
    EXPECT_NEAR(label.position.y, 24, 1e-3);

    SetElementPosition_Wrapper(0, "label", {30, 40}, speed);
    SetElementPosition_Wrapper(0, "label", {INFINITY, 0}, speed);
    EXPECT_EQ(GetElementPosition_Wrapper(0, "label"), (Vec2{30, 40}));

    // A speed of 0 places the element at once.
    SetElementPosition_Wrapper(0, "label", {500, 1}, 0);
    EXPECT_EQ(label.position, ImVec2(500, 1));
}

TEST_F(PanelCommandsTest, ALabelBouncesAroundWhereItFirstStood)
{
    UILabel& label = Add<UILabel>("label");
    label.position = {100, 10};
    const float speed = SpeedFor(3);
    std::set<float> xs, ys;
    // Forty steps of about 3 make some 120 units of travel, enough for x to reach both ends, as
    // there and back is 40.
    for (int frame = 0; frame < 40; ++frame)
    {
        AnimateUILabel(0, "label", 10, 20, speed);
        xs.insert(label.position.x);
        ys.insert(label.position.y);
    }
    // x swings 10 to each side of 100. Around 10, y would range from -10 to 30, but it turns at
    // 15.
    EXPECT_EQ(ImVec2(*xs.begin(), *ys.begin()), ImVec2(90, 15));
    EXPECT_EQ(ImVec2(*xs.rbegin(), *ys.rbegin()), ImVec2(110, 30));
}

TEST_F(PanelCommandsTest, AnImageTakesALoadedTextureInPlaceOfItsSlideshow)
{
    UIImage& image = Add<UIImage>("image");
    Add<UILabel>("label");
    image.fading = true;
    // Any address will do as the texture, since only the pointer is compared.
    SRV_TEXTURE::loadedTextures["logo"] = &image;

    // A missing panel and a missing texture fail silently, and only the wrong kind of element is
    // reported.
    EXPECT_FALSE(SetImageTextureByName("missing", "image", "logo"));
    EXPECT_FALSE(SetImageTextureByName("First", "image", "missing"));
    EXPECT_FALSE(SetImageTextureByName("First", "label", "logo"));
    EXPECT_EQ(output.TakeErr(), "[SetImageTextureByName] Element is not UIImage: label\n");

    EXPECT_TRUE(SetImageTextureByName("First", "image", "logo"));
    EXPECT_EQ(image.currentTexture, &image);
    EXPECT_EQ(image.currentIndex, -1);
    EXPECT_FALSE(image.fading);
}

} // namespace
