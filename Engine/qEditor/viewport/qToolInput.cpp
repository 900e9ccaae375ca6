/*
 * Passes mouse and key events to the active tool, and lets the mouse move or turn the selection by
 * its gizmo. A left press picks a part of the gizmo and fills `drag` with the starting state,
 * later moves recompute the objects from that state, and a release commits the edit. Hovering,
 * picking and dragging share the gizmo's centre and axes through globals.
 */
#include "viewport/qToolInput.h"

#include "qCamera.h"
#include "qInput.h"
#include "qPicking.h"
#include "qPlanes.h"
#include "qSceneEdits.h"
#include "qSelectionManager.h"
#include "qToolMode.h"
#include "qToolVariables.h"
#include "qTransformGizmo.h"
#include "qViewportClick.h"
#include "ui/qUIKeys.h"
#include "viewport/qViewportState.h"

#include <optional>

namespace
{

// 100 pixels of sideways cursor travel turn the selection by 5 degrees.
constexpr double kDegreesPerPixel = 0.05;

/// A drag of the transform gizmo. Every move places the objects anew from how they stood at the press.
struct Drag
{
    GizmoPart part;
    PlacementEdit edit;
    glm::vec3 anchor;     ///< The gizmo's centre at the press.
    glm::vec3 startHit{}; ///< Where the cursor ray met a handle's drag plane at the press.
    double startCursorX{};
    bool isGroup = false; ///< Only the left button's release ends it; a single object's drag ends on any release.
};

std::optional<Drag> drag;

/// Where to put the cursor back, while a turn keeps it hidden.
std::optional<glm::ivec2> hiddenCursor;

// `handler` points to a data member that holds a callable, so a tool can leave it empty and be
// skipped.
template <typename Handler, typename... Arguments>
void TellActiveTool(Handler Tool::*handler, Arguments... arguments)
{
    if (activeTool && activeTool->enabled && activeTool->*handler)
        (activeTool->*handler)(arguments...);
}

// Crossing the axis with a camera direction gives the normal of a plane that contains both, so the
// cursor can slide along the axis. With axis and right both (1, 0, 0) the product is zero, and an
// up of (0, 1, 0) then gives (0, 0, 1). The result is not normalized.
glm::vec3 DragPlaneNormal(const glm::vec3& axis)
{
    constexpr float kShortestNormal = 0.001f;
    for (const glm::vec3& across : {camera.GetRightVector(), camera.GetUp()})
    {
        if (const glm::vec3 normal = glm::cross(axis, across); glm::length(normal) >= kShortestNormal)
            return normal;
    }
    return camera.GetFront();
}

std::optional<glm::vec3> CursorHit(const glm::vec3& planePoint, const glm::vec3& planeNormal)
{
    const Ray ray = GetCameraRayFromCursor();
    glm::vec3 hit;
    return IntersectWithPlane(ray.origin, ray.direction, planePoint, planeNormal, hit) ? std::optional(hit)
                                                                                       : std::nullopt;
}

// A second call keeps the position saved first. Converting to whole pixels drops the fraction, so
// 812.6 comes back as 812.
void HideCursor()
{
    if (hiddenCursor)
        return;
    glm::dvec2 position;
    g_CursorController->GetPosition(&position.x, &position.y);
    hiddenCursor = glm::ivec2(position);
    g_CursorController->Hide();
}

void RestoreCursor()
{
    if (!hiddenCursor)
        return;
    const glm::dvec2 position = *hiddenCursor;
    hiddenCursor.reset();
    g_CursorController->Show();
    g_CursorController->SetPosition(position.x, position.y);
}

void EndDrag()
{
    if (drag)
        drag->edit.Commit();
    drag.reset();
}

/// Starts dragging `objects` by the part of the gizmo under the cursor. False when the cursor is on no part.
bool PressGizmo(const std::vector<ModelObject*>& objects, bool asGroup)
{
    const GizmoPart part = PickTransformGizmo(GetCameraRayFromCursor());
    if (!part)
        return false;
    ClaimViewportClick();

    const glm::vec3 center = g_GizmoVisibility.center;
    const glm::vec3 axis = GizmoAxisVector(part.axis);
    const std::optional<glm::vec3> hit = CursorHit(center, part.isHandle ? DragPlaneNormal(axis) : axis);
    if (!part.isHandle && !asGroup)
        HideCursor();
    // A press on a part counts as handled even if no drag starts. A group's turn may start without
    // a hit because Rotate reads only the cursor's x.
    if (!hit && (part.isHandle || !asGroup))
        return true;

    glm::dvec2 cursor;
    GetCursorPosition(&cursor.x, &cursor.y);
    drag = Drag{part, PlacementEdit(objects), center, hit.value_or(center), cursor.x, asGroup};
    isGizmoActive = true;
    isTranslating = part.isHandle;
    g_SelectionManager.activeAxis = part.axis;
    return true;
}

void PressLeft()
{
    EndDrag();
    // With several objects selected, a gizmo that is switched off ends the press here, while a
    // miss falls through to the current object alone.
    if (multiSelectedObjects.size() > 1 && (!*Var::drawGizmo || PressGizmo(g_SelectionManager.SelectedObjects(), true)))
        return;

    ModelObject* object = g_SelectionManager.Current();
    if (!object)
        return;
    g_GizmoVisibility.center = object->transform.getPosition();
    if (!PressGizmo({object}, false))
        g_SelectionManager.hoveredAxis = kNoGizmoAxis;
}

void Release(int button)
{
    const bool isLeft = button == kMouseLeft;
    if (isLeft || !drag || !drag->isGroup)
        EndDrag();
    RestoreCursor();
    if (!isLeft)
        return;
    isGizmoActive = isTranslating = false;
    g_SelectionManager.activeAxis = g_SelectionManager.hoveredAxis = kNoGizmoAxis;
}

void Translate(const glm::vec3& axis)
{
    const std::optional<glm::vec3> hit = CursorHit(drag->anchor, DragPlaneNormal(axis));
    if (!hit)
        return;
    // Projecting the travel on the axis discards sideways motion, which needs a unit axis. From a
    // start hit of (2, 0, 0) to (5, 1, 0) along (1, 0, 0), the offset is (3, 0, 0).
    const glm::vec3 offset = axis * glm::dot(*hit - drag->startHit, axis);
    drag->edit.Apply(
        [&](ModelObject& object, const Component& start) { object.set_Position(start.getPosition() + offset); });
}

void Rotate(const glm::vec3& axis, double cursorX)
{
    const float degrees = static_cast<float>((cursorX - drag->startCursorX) * kDegreesPerPixel);
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), axis);
    // Multiplying on the left applies the turn after the starting rotation, so it goes about the
    // given axis and not the object's own.
    drag->edit.Apply(
        [&](ModelObject& object, const Component& start) { object.setQuatRotation(turn * start.getQuatRotation()); });
}

void UpdateHover()
{
    g_SelectionManager.hoveredAxis = kNoGizmoAxis;
    if (const ModelObject* object = g_SelectionManager.Current())
    {
        g_GizmoVisibility.center = object->transform.getPosition();
        g_SelectionManager.hoveredAxis = PickTransformGizmo(GetCameraRayFromCursor()).axis;
    }
}

bool IsTrackedKey(UIKey key)
{
    // Both ranges rely on the order of the `UIKey` enumerators, so reordering them changes which
    // keys are recorded.
    return (key >= UIKey::Tab && key <= UIKey::Escape) || (key >= UIKey::A && key <= UIKey::Z);
}

} // namespace

void onMouseMove(double x, double y)
{
    TellActiveTool(&Tool::onMouseMove, x, y);
    if (!*Var::drawGizmo)
        return;

    if (drag && drag->part.isHandle)
        Translate(GizmoAxisVector(drag->part.axis));
    else if (drag)
        Rotate(GizmoAxisVector(drag->part.axis), x);
    // Runs after the drag step so that the centre follows the object to its new place.
    UpdateHover();
}

void onMouseClick(int button, int action, int mods)
{
    TellActiveTool(&Tool::onMouseClick, button, action, mods);
    if (action == kActionRelease)
        Release(button);
    else if (action == kActionPress && button == kMouseLeft)
        PressLeft();
}

void onKey(int key, int scancode, int action, int mods)
{
    TellActiveTool(&Tool::onKey, key, scancode, action, mods);
    const UIKey uiKey = UIKeyFromGlfw(key);
    // GLFW's repeat action is ignored, since the press has already marked the key as down.
    if (IsTrackedKey(uiKey) && (action == kActionPress || action == kActionRelease))
        g_viewport.keyStates[static_cast<int>(uiKey)] = action == kActionPress;
}

void InitTool()
{
    RegisterInputCallbacks({onMouseMove, onMouseClick, onKey});
}
