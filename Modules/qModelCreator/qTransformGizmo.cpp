/*
 * Places, draws and picks the move-and-turn gizmo of the selected object. `UpdateTransformGizmo`
 * stores the centre and the showing parts in `g_GizmoVisibility`, and `PickTransformGizmo` tests
 * rays against that stored state, so a pick refers to the latest update. Drawing uses the same
 * pick to find the part to highlight, while the hovered and dragged axes come from
 * `g_SelectionManager`.
 */
#include "qTransformGizmo.h"

#include "qCamera.h"
#include "qModelObject.h"
#include "qPicking.h"
#include "qSelectionManager.h"
#include "qToolVariables.h"
#include "qWorldPainter.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>

GizmoVisibilityState g_GizmoVisibility;
TransformGizmoState g_TransformGizmo;

// Bound to members of a static object, so they are set before any code runs and never dangle.
constinit float& globalGuizmoScale = g_TransformGizmo.scale;
constinit bool& isGizmoActive = g_TransformGizmo.isActive;
constinit bool& isTranslating = g_TransformGizmo.isTranslating;

namespace
{

constexpr int kRingSegments = 64;
constexpr float kLineThickness = 2.5f;
constexpr ImU32 kFarSideAlpha = 0x58;
constexpr ImU32 kHandleEdgeColor = 0x80000000;

// Shared by drawing and picking, so the ring that is drawn is the ring that can be hit. A variable
// of 0.5 and a scale of 2 give 1. The handles do not use it.
float RingScale()
{
    return *Var::rotationGizmoScale * globalGuizmoScale;
}

GizmoPart HighlightedPart()
{
    // During a drag the part stays lit even when the cursor strays from it.
    if (isGizmoActive)
        return {g_SelectionManager.activeAxis, isTranslating};
    // The hovered axis does not tell a ring from a handle, so the ray is cast again to find out
    // which it is.
    return g_SelectionManager.hoveredAxis == kNoGizmoAxis ? GizmoPart{} : PickTransformGizmo(GetCameraRayFromCursor());
}

/// The half that is farther from the camera than the centre is faint, which shows how the ring lies.
void DrawRing(const WorldPainter& painter, const glm::vec3& center, int axis, ImU32 color)
{
    const glm::vec3 eye = camera.GetPosition();
    const float radius = GizmoRingRadius(center, eye, RingScale());
    const glm::vec3 away = glm::normalize(center - eye);
    const float slack = radius * 0.1f; // keeps a ring that faces the camera solid all the way round

    glm::vec3 from = GizmoRingPoint(center, axis, radius, 0.0f);
    for (int i = 1; i <= kRingSegments; ++i)
    {
        const glm::vec3 to = GizmoRingPoint(center, axis, radius, glm::two_pi<float>() * float(i) / kRingSegments);
        // The end point decides for the whole segment. With a radius of 2, points more than 0.2
        // behind the centre are faint.
        const bool isFar = glm::dot(to - center, away) > slack;
        painter.Line(from, to, isFar ? WithAlpha(color, kFarSideAlpha) : color, kLineThickness);
        from = to;
    }
}

void DrawHandle(const WorldPainter& painter, const glm::vec3& center, int axis, ImU32 color)
{
    const glm::vec3 eye = camera.GetPosition();
    const glm::vec3 middle = center + GizmoAxisVector(axis) * GizmoHandleOffset(center, eye);
    const float half = GizmoHandleHalfSize(center, eye);
    painter.Line(center, middle, color, kLineThickness);

    for (int side = 0; side < kGizmoAxisCount; ++side)
    {
        // A face shows only if the eye lies beyond it on its axis. With half 1, the middle at 0
        // and the eye at (5, 0.5, -3), the faces at x = 1 and z = -1 are drawn and y is skipped.
        // Faces seen this way do not overlap, so they need no sorting.
        const float towardsEye = eye[side] - middle[side];
        if (std::abs(towardsEye) <= half)
            continue;
        const glm::vec3 face = middle + GizmoAxisVector(side) * std::copysign(half, towardsEye);
        const glm::vec3 u = GizmoAxisVector((side + 1) % kGizmoAxisCount) * half;
        const glm::vec3 v = GizmoAxisVector((side + 2) % kGizmoAxisCount) * half;
        // The order runs round the square; swapping two neighbours would make the outline cross
        // itself.
        const std::array corners{face - u - v, face + u - v, face + u + v, face - u + v};
        painter.ConvexPolygon(corners, color);
        painter.Polyline(corners, kHandleEdgeColor, ImDrawFlags_Closed, 1.0f);
    }
}

void DrawGizmo(const glm::vec3& center)
{
    const WorldPainter painter = WorldPainter::Background();
    const GizmoPart highlighted = HighlightedPart();
    // Compares axis and kind, so the ring and the handle of one axis light up separately.
    const auto colorOf = [&](GizmoPart part) { return part == highlighted ? kHighlightColor : kAxisColors[part.axis]; };
    for (int axis = 0; axis < kGizmoAxisCount; ++axis)
        DrawRing(painter, center, axis, colorOf({axis, false}));
    // Handles come after the rings and so lie on top, which agrees with their precedence in
    // picking.
    for (int axis = 0; axis < kGizmoAxisCount; ++axis)
        DrawHandle(painter, center, axis, colorOf({axis, true}));
}

} // namespace

GizmoPart PickTransformGizmo(const Ray& ray)
{
    const GizmoVisibilityState& gizmo = g_GizmoVisibility;
    const int handle = traceGuizmoCubes(ray, gizmo.center, camera.GetPosition());
    // The axis is checked before it is used as an index. A hit on a handle that is not showing
    // falls through to the rings.
    if (handle != kNoGizmoAxis && gizmo.handles[handle])
        return {handle, true};
    return {traceRotateGuizmoRings(ray, gizmo.center, RingScale(), 1.0f, gizmo.rings), false};
}

void UpdateTransformGizmo(bool allowed)
{
    const ModelObject* object = g_SelectionManager.Current();
    const bool shown = allowed && *Var::drawGizmo;
    std::ranges::fill(g_GizmoVisibility.rings, shown);
    std::ranges::fill(g_GizmoVisibility.handles, shown);
    if (!object)
        return;

    // Set before drawing, because the highlight is picked against this centre.
    g_GizmoVisibility.center = object->transform.getPosition();
    // Strictly in front of the camera, which also rules out a centre at the eye, where `DrawRing`
    // would have no direction to normalize.
    if (shown && glm::dot(g_GizmoVisibility.center - camera.GetPosition(), camera.GetFront()) > 0.0f)
        DrawGizmo(g_GizmoVisibility.center);
}
