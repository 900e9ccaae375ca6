/*
 * Works the section view and the plane's handles in the scene with the mouse, and checks the state
 * they share in g_Cross. The view is drawn in its own window each frame, and the base fixture then
 * runs the tools' tick. Clicks measure, the right button and the wheel move and zoom the view, and
 * the handles move or turn the plane. A changed plane or object leads to a new section, while an
 * unchanged one is left alone.
 */
#include "GizmoTest.h"
#include "qGizmoGeometry.h"
#include "qVectorMath.h"
#include "tools/qCrossSection.h"
#include "ui/qSceneElements.h"

namespace
{

/// The view is 300 pixels square, in the top left corner, and shows the cube's section at 10 pixels a unit.
class CrossSectionView : public GizmoTest
{
protected:
    CrossSectionView()
    {
        *Var::sectionFitScale = 2.0f / 3.0f;
        EnableCrossSection2D();
        driver.Frame(); // The tool is on before its panel shows.
        EachFrame([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({320, 320});
            ImGui::Begin("Section", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::SetCursorScreenPos({10, 10});
            element.Draw({0.5f, 0.5f}, {}, {});
            ImGui::End();
        });
    }

    // Handles grow with the camera's distance: it is about 102.5 at first, which gives 8.2. The
    // result must be computed anew once the plane has moved.
    static float ArrowLength() { return 0.08f * glm::distance(g_Cross.origin, camera.GetPosition()); }

    Cross2DWindow element;
    const ImVec2 middle{160, 160};
};

TEST_F(CrossSectionView, FitsTheSectionAndMeasuresItWithTwoClicks)
{
    EXPECT_FLOAT_EQ(g_Cross.zoom, 10);
    driver.ClickAt(middle + ImVec2(-100, -100));
    // 100 pixels at 10 a unit are 10 units, and y is turned round because the screen counts
    // downwards. The second click lands on (10, -10), which is 28.28 away.
    EXPECT_THAT(g_Cross.pointA, IsNear(glm::vec2(-10, 10), 1e-3f));
    driver.ClickAt(middle + ImVec2(100, 100));
    EXPECT_NEAR(g_Cross.distance, 20 * std::sqrt(2.0f), 1e-3f);

    // A third click starts a new measurement. None of the clicks may reach the scene behind the
    // view, where they could change the selection.
    driver.ClickAt(middle);
    EXPECT_TRUE(g_Cross.measuring);
    EXPECT_EQ(g_Cross.distance, 0);
    EXPECT_EQ(g_SelectionManager.selectedObject, &cube);
}

TEST_F(CrossSectionView, TheWheelAndTheRightButtonWorkTheViewAndNotTheCamera)
{
    const glm::vec3 eye = camera.GetPosition();
    driver.Drag(middle, middle + ImVec2(30, 20), kMouseRight);
    // The section follows the pointer, so the centre moves the other way: 30 pixels right are -3
    // units, and 20 down are +2.
    EXPECT_THAT(g_Cross.viewCenter, IsNear(glm::vec2(-3, 2), 1e-3f));
    driver.Wheel(2);
    // The steps of one turn are added and not compounded: 10 * (1 + 0.1 * 2) is 12, where 1.1
    // squared would give 12.1. At -50 that factor is negative, so the zoom stops at its lower
    // bound.
    EXPECT_FLOAT_EQ(g_Cross.zoom, 12);
    driver.Wheel(-50);
    EXPECT_FLOAT_EQ(g_Cross.zoom, 0.001f);
    EXPECT_EQ(camera.GetPosition(), eye);
    EXPECT_TRUE(*Var::blockMouseScroll && *Var::blockMouseRotation);

    driver.MoveMouse({310, 160});
    EXPECT_FALSE(*Var::blockMouseScroll || *Var::blockMouseRotation);
}

TEST_F(CrossSectionView, AnArrowMovesThePlaneAndARingTurnsIt)
{
    Drag({0, 0, 0.6f * ArrowLength()}, {0, 0, 0.6f * ArrowLength() + 4});
    EXPECT_THAT(g_Cross.origin, IsNear(glm::vec3(0, 0, 4), 0.3f));
    EXPECT_NEAR(g_Cross.segments.at(0).a.z, g_Cross.origin.z, 1e-4f);

    const auto onRing = [](float degrees) {
        // Starts from the plane's present origin, as the first drag has moved it. Going from 130
        // to 100 degrees turns the plane by -30 degrees about x, which takes the normal from z to
        // (0, 0.5, 0.866).
        return g_Cross.origin + GizmoRingPoint(glm::vec3(0), 0, 1.2f * ArrowLength(), glm::radians(degrees));
    };
    Drag(onRing(130), onRing(100));
    EXPECT_THAT(g_Cross.u, IsNear(glm::vec3(1, 0, 0), 1e-4f));
    EXPECT_THAT(g_Cross.normal, IsNear(glm::vec3(0, 0.5f, std::sqrt(0.75f)), 0.05f));
}

TEST_F(CrossSectionView, AReleaseEndsTheDragOfAnArrowThatHasTurnedAway)
{
    driver.MoveMouse(OnScreen({0, 0, 0.6f * ArrowLength()}));
    driver.Press();
    ASSERT_TRUE(g_Cross.draggingArrow[2]);
    // From behind, the arrow can no longer be picked, so the release must end the drag without
    // finding it under the pointer.
    camera.SetPosition({40, 50, -80});
    driver.Release();
    EXPECT_FALSE(g_Cross.draggingArrow[2]);
}

TEST_F(CrossSectionView, IsRebuiltOnlyWhenSomethingChangedAndEmptiedWithItsObject)
{
    // Emptied by hand, the list stays empty for as long as nothing computes the section again.
    g_Cross.segments.clear();
    driver.Frames(3);
    EXPECT_TRUE(g_Cross.segments.empty());
    cube.set_Position({1, 0, 0});
    driver.Frame();
    EXPECT_FALSE(g_Cross.segments.empty());

    g_scene.Clear();
    driver.Frames(2);
    EXPECT_TRUE(g_Cross.segments.empty());
    // Staying dirty lets a later object get its section.
    EXPECT_TRUE(g_Cross.dirty);
}

TEST_F(CrossSectionView, ANormalThatIsNoneAndASectionOfNoExtentLeaveNoNaN)
{
    *Var::sectionDiskRadius = *Var::sectionSearchThickness = NAN;
    cube.model.getMesh()->setData({{.position{-1, -1, 0}}, {.position{1, -1, 0}}, {.position{0, 1, 0}}}, {0, 1, 2});
    for (const float scale : {0.0f, NAN, 0.5f})
    {
        *Var::sectionFitScale = scale;
        // Gives a zero vector for 0 and 0.5 and NaN for NAN, and each must be replaced by (0, 1,
        // 0).
        g_Cross.normal = glm::vec3(scale * 0.0f);
        g_Cross.refit = true;
        driver.Frame();
        EXPECT_EQ(g_Cross.normal, glm::vec3(0, 1, 0));
        // The plane y = 0 cuts the triangle from x = -0.5 to 0.5, so the section is 1 unit wide
        // and 300 * 0.5 / 1 gives 150. A scale that is zero or NaN falls back to 1.
        EXPECT_EQ(g_Cross.zoom, scale > 0 ? 150 : 1);
        EXPECT_TRUE(AllFinite(glm::vec2(g_Cross.diskRadius, g_Cross.searchThickness)));
    }
}

} // namespace
