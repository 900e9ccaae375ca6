/*
 * Plays mouse and key input against the transform gizmo and the active tool, then checks the
 * objects, the undo history, the cursor and the input flags. World points on a handle or ring are
 * projected to the screen, where the fixture's driver moves, presses and releases. The gizmo's
 * center, the selection and the undo manager are global state, so a point on the gizmo holds only
 * until the gizmo moves.
 */
#include "GizmoTest.h"
#include "qTransformGizmo.h"
#include "qUndoManager.h"
#include "support/ui/WatchedCursor.h"
#include "viewport/qViewportState.h"

#include <GLFW/glfw3.h>

namespace
{

class ToolInput : public GizmoTest
{
protected:
    // Reads the gizmo's center at each call. A test that needs points from before a drag has to
    // take them first.
    static glm::vec3 Handle(int axis)
    {
        const glm::vec3 center = g_GizmoVisibility.center;
        return center + GizmoAxisVector(axis) * GizmoHandleOffset(center, camera.GetPosition());
    }

    static ImVec2 Ring(int axis)
    {
        const glm::vec3 center = g_GizmoVisibility.center;
        return OnScreen(GizmoRingPoint(center, axis, GizmoRingRadius(center, camera.GetPosition(), 1), 0.8f));
    }
};

TEST_F(ToolInput, EachHandleMovesTheObjectAlongItsAxisAsOneUndoStep)
{
    for (int axis = 0; axis < kGizmoAxisCount; ++axis)
    {
        const glm::vec3 offset = GizmoAxisVector(axis) * 12.0f;
        driver.MoveMouse(OnScreen(Handle(axis)));
        EXPECT_EQ(g_SelectionManager.hoveredAxis, axis);
        Drag(Handle(axis), Handle(axis) + offset);
        EXPECT_THAT(cube.transform.getPosition(), IsNear(offset, 0.2f));

        g_undoManager.undo();
        driver.Frame();
        EXPECT_EQ(cube.getModelMatrix(), glm::mat4(1));
        // Anything left to undo would mean that the drag had recorded more than one step.
        EXPECT_FALSE(g_undoManager.canUndo());
    }
}

TEST_F(ToolInput, ARingTurnsAboutTheWorldAxisAndPutsTheCursorBack)
{
    cube.setRotation({90, 0, 0});
    const ImVec2 start = Ring(1);
    WatchedCursor pointer;
    driver.MoveMouse(start);
    driver.Press();
    driver.MoveMouse(start + ImVec2(600, 0));
    EXPECT_TRUE(pointer.hidden);
    driver.Release();
    EXPECT_FALSE(pointer.hidden);

    const glm::mat3 turned(cube.getModelMatrix());
    // The quarter turn about X puts the cube's own Y axis on world Z, (0, 0, 1). The 600 pixels
    // then turn it 30 degrees about world Y, to (sin 30, 0, cos 30). A turn about the cube's own Y
    // would leave this column unchanged.
    EXPECT_THAT(turned[1], IsNear(glm::vec3(0.5f, 0, std::sqrt(0.75f)), 1e-3f));
    glm::dvec2 cursor;
    GetCursorPosition(&cursor.x, &cursor.y);
    EXPECT_NEAR(cursor.x, start.x, 1.0);

    g_undoManager.undo();
    EXPECT_THAT(glm::mat3(cube.getModelMatrix())[1], IsNear(glm::vec3(0, 0, 1), 1e-5f));
}

TEST_F(ToolInput, AGroupKeepsItsShapeAndEachMemberTurnsInPlace)
{
    ModelObject& other = AddCube({-40, 0, 0});
    SelectAllStaticObjects();
    Drag(Handle(1), Handle(1) + glm::vec3(0, 5, 0));
    driver.Drag(Ring(1), Ring(1) + ImVec2(200, 0));
    EXPECT_THAT(cube.transform.getPosition(), IsNear(glm::vec3(0, 5, 0), 0.2f));
    // Turning about a shared center would change this difference. The 200 pixels give 10 degrees,
    // at the same 0.05 degrees a pixel as for a single object.
    EXPECT_EQ(other.transform.getPosition() - cube.transform.getPosition(), glm::vec3(-40, 0, 0));
    EXPECT_NEAR(other.transform.getRotationEuler().y, 10, 0.05f);

    g_undoManager.undo();
    g_undoManager.undo();
    EXPECT_EQ(other.transform.getPosition(), glm::vec3(-40, 0, 0));
}

TEST_F(ToolInput, AClickOnTheGizmoBesideTheObjectKeepsTheSelection)
{
    // So small a cube lies under neither of the points clicked, which leaves the gizmo to take the
    // clicks.
    cube.setScale(glm::vec3(0.01f));
    driver.ClickAt(OnScreen(Handle(0)));
    driver.ClickAt(Ring(1));
    EXPECT_EQ(g_SelectionManager.selectedObject, &cube);
    EXPECT_FALSE(g_undoManager.canUndo());

    *Var::drawGizmo = false;
    // With the gizmo off, the same point is empty space and the click deselects.
    driver.ClickAt(OnScreen(Handle(0)));
    EXPECT_EQ(g_SelectionManager.selectedObject, nullptr);
}

TEST_F(ToolInput, AnyReleaseEndsTheDragButOnlyTheLeftOneClearsTheFlags)
{
    driver.MoveMouse(OnScreen(Handle(0)));
    driver.Press();
    // Sent past the driver, whose own button is still down.
    onMouseClick(kMouseRight, kActionRelease, 0);
    driver.MoveMouse({900, 500});
    EXPECT_EQ(cube.transform.getPosition(), glm::vec3(0));
    EXPECT_TRUE(isGizmoActive && isTranslating);
    driver.Release();
    EXPECT_FALSE(isGizmoActive || isTranslating);
}

TEST_F(ToolInput, OnlyTheLeftReleaseEndsAGroupDrag)
{
    ModelObject& other = AddCube({-40, 0, 0});
    SelectAllStaticObjects();
    // All three points are taken before the drag, since Handle would follow the moving gizmo.
    const ImVec2 press = OnScreen(Handle(1));
    const ImVec2 up = OnScreen(Handle(1) + glm::vec3(0, 5, 0));
    const ImVec2 further = OnScreen(Handle(1) + glm::vec3(0, 10, 0));

    driver.MoveMouse(press);
    driver.Press();
    for (const int button : {kMouseRight, kMouseMiddle})
        onMouseClick(button, kActionRelease, 0);
    driver.MoveMouse(up);
    EXPECT_THAT(cube.transform.getPosition(), IsNear(glm::vec3(0, 5, 0), 0.2f));
    EXPECT_TRUE(isGizmoActive);

    driver.Release();
    driver.MoveMouse(further);
    EXPECT_THAT(cube.transform.getPosition(), IsNear(glm::vec3(0, 5, 0), 0.2f));
    EXPECT_EQ(other.transform.getPosition() - cube.transform.getPosition(), glm::vec3(-40, 0, 0));

    g_undoManager.undo();
    SelectionManager::ClearMultiSelection();
    g_scene.Remove(other.getID());
}

TEST_F(ToolInput, ADragOutlivesItsObjectWithoutTouchingAnother)
{
    driver.MoveMouse(OnScreen(Handle(0)));
    driver.Press();
    g_scene.Clear();
    ModelObject& next = AddCube();
    // Selected in place of the lost object, so a drag that followed the selection would move it.
    g_SelectionManager.Select(&next);
    driver.MoveMouse({900, 500});
    driver.Release();
    EXPECT_EQ(next.getModelMatrix(), glm::mat4(1));
    EXPECT_FALSE(g_undoManager.canUndo());
}

TEST_F(ToolInput, KeysReachAnEnabledToolAndOnlyPressesAndReleasesOfMappedKeysAreKept)
{
    int heard = 0;
    Tool tool{.onKey = [&](int, int, int, int) { ++heard; }};
    activeTool = &tool;
    onKey(GLFW_KEY_A, 0, kActionPress, 0);
    tool.enabled = true;
    onKey(GLFW_KEY_ESCAPE, 0, kActionRelease, 0);
    onKey(GLFW_KEY_B, 0, kActionRepeat, 0);
    onKey(GLFW_KEY_F1, 0, kActionPress, 0);
    onMouseClick(kMouseLeft, kActionRelease, 0);
    // The first of the four key events came before the tool was enabled.
    EXPECT_EQ(heard, 3);
    // The whole map is compared, so the repeat of B and the mouse release must leave no entry. A
    // release is stored as false, not removed.
    EXPECT_EQ(g_viewport.keyStates, (std::unordered_map<int, bool>{{546, true}, {526, false}}));
}

} // namespace
