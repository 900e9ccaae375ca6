/*
 * Feeds mouse, wheel and key events through the input queue and checks what reaches the editor's
 * callbacks, the UI and the global camera. ViewInput draws a panel of 200 by 200 pixels in the
 * corner, so kOnPanel lies on the UI and kOnScene outside it. Its constructor resets the camera,
 * which would otherwise carry over from test to test.
 */
#include "RenderVariables.h"
#include "qCamera.h"
#include "support/VectorMatchers.h"
#include "support/ui/UIDriver.h"
#include "ui/qUIScopes.h"

#include <glm/trigonometric.hpp>

namespace
{

using testing::ElementsAre;

const ImVec2 kOnPanel{150, 150};
const ImVec2 kOnScene{600, 400};

/// A panel in the top left corner, and the scene everywhere else.
class ViewInput : public RenderVariablesTest
{
protected:
    ViewInput()
    {
        camera = {};
        driver.SetDraw([this] {
            driver.ui().SetNextWindowPos({0, 0});
            driver.ui().SetNextWindowSize({200, 200});
            const ScopedWindow panel(driver.ui(), "Panel");
            driver.ui().InputText("Text", text, 32);
        });
        driver.Frames(2);
    }

    // The callbacks capture locals of the test body, so they must not stay registered after it.
    ~ViewInput() override { RegisterInputCallbacks({}); }

    void DragRightBy(float pixels, int button) { driver.Drag(kOnScene, kOnScene + ImVec2(pixels, 0), button); }

    UIDriver driver;
    std::string text;
};

TEST_F(ViewInput, QuickClicksArriveWhereTheyHappenedExceptPressesOnTheUI)
{
    using Click = std::pair<int, double>;
    std::vector<Click> clicks;
    RegisterInputCallbacks({.onMouseClick = [&](int, int action, int) {
        glm::dvec2 cursor;
        GetCursorPosition(&cursor.x, &cursor.y);
        clicks.emplace_back(action, cursor.x);
    }});
    // The events are queued together before a frame runs, so the callback must see the cursor of
    // its own event and not the last position, 600. Of the click on the panel only the release
    // arrives.
    for (const ImVec2 point : {kOnPanel, kOnScene})
    {
        g_inputQueue.Push(MouseMoveEvent{point.x, point.y});
        g_inputQueue.Push(MouseButtonEvent{kMouseLeft, kActionPress, 0});
        g_inputQueue.Push(MouseButtonEvent{kMouseLeft, kActionRelease, 0});
    }
    driver.Frames(6);

    EXPECT_THAT(clicks, ElementsAre(Click{kActionRelease, 150}, Click{kActionPress, 600}, Click{kActionRelease, 600}));
}

TEST_F(ViewInput, ADoubleClickIsTimedByTheWindowHoweverSlowTheFrames)
{
    int doubleClicks = 0;
    driver.SetDraw([&] { doubleClicks += driver.ui().IsMouseDoubleClicked(ImGuiMouseButton_Left); });
    driver.SetTimeStep(0.5f);
    driver.MoveMouse(kOnScene);
    const auto clickAfter = [&](double seconds) {
        // The last number is the time since the previous press. Two frames of 0.5 s pass for each
        // click, so by the frame clock no pair would be quick enough, but by this number the 0.1 s
        // one is.
        g_inputQueue.Push(MouseButtonEvent{kMouseLeft, kActionPress, 0, seconds});
        g_inputQueue.Push(MouseButtonEvent{kMouseLeft, kActionRelease, 0});
        driver.Frames(2);
        return doubleClicks;
    };

    EXPECT_EQ(clickAfter(9.0), 0);
    EXPECT_EQ(clickAfter(0.1), 1);
    EXPECT_EQ(clickAfter(1.0), 1);
    EXPECT_EQ(clickAfter(1.0), 1);
}

TEST_F(ViewInput, ATextFieldKeepsKeyPressesFromTheEditor)
{
    std::vector<int> actions;
    RegisterInputCallbacks({.onKey = [&](int, int, int action, int) { actions.push_back(action); }});
    driver.Tap(UIKey::T);
    driver.Click("Text");
    driver.Tap(UIKey::T);

    // The second tap gives only its release, so a key that was down before the field took the
    // focus does not stay down in the editor.
    EXPECT_THAT(actions, ElementsAre(kActionPress, kActionRelease, kActionRelease));
}

TEST_F(ViewInput, RightDragOrbitsMiddleDragPansAndTheWheelZooms)
{
    DragRightBy(300, kMouseRight);
    // 300 pixels make a quarter turn, so one pixel is 0.3 degrees.
    EXPECT_THAT(camera.GetPosition(), IsNear(glm::vec3(-10, 0, 0), 1e-3f));

    DragRightBy(128, kMouseMiddle);
    const glm::vec4 origin = camera.GetProjectionMatrix() * camera.GetViewMatrix() * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x / origin.w, 0.2f, 1e-4f) << "the target follows the cursor";

    driver.Wheel(1);
    EXPECT_LT(camera.GetDistance(), 9.5f);
}

TEST_F(ViewInput, SnappingTurnsInStepsThatSmallDragsAddUpTo)
{
    cameraSnap = true;
    // 20 pixels are 6 degrees, too few for a step of 15, but they are kept: the next 20 bring the
    // sum to 12, which rounds to 15.
    DragRightBy(20, kMouseRight);
    EXPECT_THAT(camera.GetFront(), IsNear(glm::vec3(0, 0, -1), 1e-5f));
    DragRightBy(20, kMouseRight);
    EXPECT_NEAR(camera.GetFront().x, std::sin(glm::radians(15.0f)), 1e-5f);
}

TEST_F(ViewInput, TheCameraStaysStillForTheUITheLeftButtonAndTheBlockingVariables)
{
    const glm::vec3 before = camera.GetPosition();
    // A drag belongs to where it began, so this one stays the panel's although it ends over the
    // scene.
    driver.Drag(kOnPanel, kOnScene, kMouseRight);
    driver.MoveMouse(kOnPanel);
    driver.Wheel(1);
    DragRightBy(50, kMouseLeft);
    blockRotation = blockScroll = true;
    DragRightBy(50, kMouseRight);
    DragRightBy(50, kMouseMiddle);
    driver.Wheel(1);

    EXPECT_EQ(camera.GetPosition(), before);
}

} // namespace
