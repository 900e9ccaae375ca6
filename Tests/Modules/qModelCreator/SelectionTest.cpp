/*
 * Checks the way from a mouse click to a selected object, and the picking beneath it. Clicks are
 * made at the screen position of world points, and the outcome is read from g_SelectionManager and
 * the objects' highlight. Further tests aim rays directly at surfaces and at the transform gizmo,
 * comparing what is picked with where it stands or is drawn.
 */
#include "ToolTest.h"
#include "qModelQueries.h"
#include "qPicking.h"
#include "qTransformGizmo.h"
#include "qViewportClick.h"
#include "qWorldPainter.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class Selection : public ToolTest
{
protected:
    void ControlClickOn(const glm::vec3& point)
    {
        driver.KeyDown(UIKey::LeftCtrl);
        ClickOn(point);
        driver.KeyUp(UIKey::LeftCtrl);
    }

    // The order of creation matters, since it gives left index 0 and right index 1.
    ModelObject* left = &AddCube({-3, 0, 0});
    ModelObject* right = &AddCube({3, 0, 0});
    const glm::vec3 onLeft{-3, 0, 1};
    const glm::vec3 onRight{3, 0, 1};
    const glm::vec3 onNothing{0, 5, 0};
};

TEST_F(Selection, AClickSelectsAndAClickOnNothingDeselectsInEveryMode)
{
    for (const ToolMode mode : {ToolMode::None, ToolMode::Normals, ToolMode::CrossSection, ToolMode::Cut})
    {
        ActivateTool(mode);
        ClickOn(onRight);
        // The second click must not toggle the selection off.
        ClickOn(onRight);
        EXPECT_EQ(g_SelectionManager.selectedObject, right);
        EXPECT_EQ(g_SelectionManager.selectedIndex, 1);
        EXPECT_TRUE(right->highlighted);

        ClickOn(onNothing);
        EXPECT_EQ(g_SelectionManager.selectedObject, nullptr);
        EXPECT_EQ(g_SelectionManager.selectedIndex, -1);
        EXPECT_FALSE(right->highlighted);
    }
}

TEST_F(Selection, ControlClickAddsAndRemoves)
{
    ClickOn(onLeft);
    ControlClickOn(onRight);
    // With control held, a click on nothing leaves the selection alone, where a plain click clears
    // it.
    ControlClickOn(onNothing);
    EXPECT_THAT(g_SelectionManager.SelectedObjects(), ElementsAre(left, right));
    EXPECT_EQ(g_SelectionManager.selectedObject, right);

    ControlClickOn(onRight);
    EXPECT_THAT(g_SelectionManager.SelectedObjects(), ElementsAre(left));
    ControlClickOn(onLeft);
    EXPECT_THAT(g_SelectionManager.SelectedObjects(), IsEmpty());
}

TEST_F(Selection, DragsClaimedPressesAndOtherButtonsAreNoClicks)
{
    ClickOn(onLeft);
    driver.Drag(OnScreen(onNothing), OnScreen(onRight));
    driver.ClickAt(OnScreen(onRight), kMouseRight);
    driver.Press();
    // The claim has to come between press and release, as the click only completes on release.
    ClaimViewportClick();
    driver.Release();
    EXPECT_EQ(g_SelectionManager.selectedObject, left);
}

TEST_F(Selection, SelectAllPassesOverHiddenObjects)
{
    left->visible = false;
    ModelObject* third = &AddCube();
    // A hidden object that is already selected must drop out too.
    g_SelectionManager.Select(left);
    SelectAllStaticObjects();
    EXPECT_THAT(g_SelectionManager.SelectedObjects(), ElementsAre(right, third));
}

TEST_F(Selection, AnObjectThatLeavesTheSceneIsForgottenAndIndicesFollow)
{
    SelectAllStaticObjects();
    g_scene.Remove(left->getID());
    // Asked before the next frame, while the selection has not yet been brought up to date. The
    // removed object must not be read, so the origin is zero.
    EXPECT_EQ(GetModelOrigin(), Vec3{});
    driver.Frame();
    EXPECT_EQ(g_SelectionManager.selectedObject, right);
    // With left gone, right moves up from index 1 to 0.
    EXPECT_EQ(g_SelectionManager.selectedIndex, 0);
    EXPECT_THAT(multiSelectedObjects, ElementsAre(right));
}

TEST_F(Selection, PickingFindsTheNearestVisibleSurfaceAheadOfTheRay)
{
    right->setRotation({0, 45, 0});
    right->setScale({2, 1, 2});
    const Ray fromRight{{10, 0, 0.5f}, {-3, 0, 0}};

    const auto hit = PickSurface(fromRight);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, right);
    // Turned by 45 degrees and scaled by 2, the cube points a corner at the ray, at x = 3 + 2 *
    // root2 when z is 0. The side slopes back one for one, so at z = 0.5 the hit is 0.5 less,
    // about 5.33.
    EXPECT_THAT(hit->point, IsNear(glm::vec3(3 + 2 * std::sqrt(2.0f) - 0.5f, 0, 0.5f), 1e-4f));
    EXPECT_THAT(hit->normal, IsNear(glm::normalize(glm::vec3(1, 0, 1)), 1e-4f));

    right->visible = false;
    EXPECT_EQ(PickSurface(fromRight)->object, left);
    EXPECT_FALSE(PickSurface({fromRight.origin, -fromRight.direction}));
    EXPECT_FALSE(PickSurface({{-3, 0, 0}, {0, 0, 0}}));
}

TEST_F(Selection, NoRaySlipsBetweenTheTrianglesOfAFace)
{
    for (float along = -0.9f; along < 0.9f; along += 0.013f)
    {
        // A square face is split along one of its diagonals. Walking both hits the shared edge
        // whichever way it runs, and there rounding could make both triangles miss.
        for (const float diagonal : {-1.0f, 1.0f})
        {
            const glm::vec3 target = onRight + glm::vec3(along, along * diagonal, 0);
            const glm::vec3 eye(31.7f, 12.3f, 250.0f);
            EXPECT_THAT(PickSurface({eye, target - eye}).value().point, IsNear(target, 1e-2f));
        }
    }
}

TEST_F(Selection, TheMousePositionIsOnAModelOrElseOnTheGround)
{
    camera.LookAt({0, 10, 20}, {0, 0, 0});
    // The first point is on the front of a cube, the second on the ground at y = 0 with no model
    // in the way.
    for (const glm::vec3& point : {onRight, glm::vec3(0, 0, 5)})
    {
        driver.MoveMouse(OnScreen(point));
        EXPECT_THAT(ToGlm(getMousePos()), IsNear(point, 0.05f));
    }
}

TEST_F(Selection, TheGizmoIsDrawnWhereItIsPickedAndCannotBePickedWhileHidden)
{
    camera.LookAt({8, 10, 20}, {0, 0, 0});
    g_SelectionManager.Select(right);
    const glm::vec3 center(3, 0, 0), eye = camera.GetPosition();
    // Uses the same functions as the geometry tests, here to compare the real drawing and picking
    // with them.
    const glm::vec3 handle = center + glm::vec3(0, GizmoHandleOffset(center, eye), 0);
    const glm::vec3 ring = GizmoRingPoint(center, 0, GizmoRingRadius(center, eye, 1), glm::radians(45.0f));
    const auto pickAt = [&](const glm::vec3& point) { return PickTransformGizmo({eye, point - eye}); };

    *Var::drawGizmo = true;
    driver.Frame();
    // The flag tells a handle, true, from a ring, false, and the number is the axis.
    EXPECT_EQ(pickAt(handle), (GizmoPart{1, true}));
    EXPECT_EQ(pickAt(ring), (GizmoPart{0, false}));
    EXPECT_TRUE(IsDrawnNear(*ImGui::GetBackgroundDrawList(), kAxisColors[1], OnScreen(handle), 4));
    EXPECT_TRUE(IsDrawnNear(*ImGui::GetBackgroundDrawList(), kAxisColors[0], OnScreen(ring), 4));

    // The measuring tool hides the gizmo even though drawGizmo stays set. After a frame nothing
    // may be drawn or picked.
    MessureDistanceTool();
    driver.Frame();
    EXPECT_FALSE(pickAt(handle));
    EXPECT_FALSE(pickAt(ring));
    EXPECT_EQ(ImGui::GetBackgroundDrawList()->VtxBuffer.Size, 0);
}

} // namespace
