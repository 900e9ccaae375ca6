/*
 * Draws the pontic's gizmo and applies drags to it, all in one call per frame. `operation` chooses
 * rings for turning, or handles, which serve both moving and scaling. The drag state lives in
 * `PrimitiveGizmo` between calls: a click sets `dragAnchor` or `ringDirection`, and the following
 * frames measure from there. Publishing comes last, so `currentPontic` gets the placement with
 * this frame's drag already in it.
 */
#include "viewport/qPrimitiveGizmo.h"

#include "qEditorVariables.h"
#include "qToolMode.h"
#include "qVectorMath.h"
#include "tools/qPontic.h"
#include "ui/qUIMath.h"
#include "viewport/qGizmoFrame.h"

#include <algorithm>
#include <array>

PrimitiveGizmo g_primitiveGizmo;

namespace
{

using Axes = std::array<glm::vec3, kGizmoAxisCount>;

constexpr float kHandleThickness = 8.0f;
constexpr float kArrowLength = 12.0f;
constexpr float kArrowHalfWidth = 6.0f;
constexpr float kRingThickness = 4.5f;

struct Dimensions
{
    // The world size grows with the distance, which keeps the gizmo about equally large on screen
    // between distances 0.4 and 30, where the clamp sets in. Distance 10 at scale 1 gives unit
    // 0.5, reach 0.6 and ring radius 0.75. `unit` must stay declared first, because `reach` and
    // `ringRadius` are computed from it.
    Dimensions(float cameraDistance, float scale)
        : unit(std::clamp(0.05f * cameraDistance, 0.02f, 1.5f) * scale), reach(unit * 1.2f), ringRadius(unit * 1.5f),
          handlePixels(60.0f * scale), boxPixels(5.0f * scale)
    {
    }

    float unit;
    float reach; ///< The length of a handle for picking, and how near the cursor has to come to any part.
    float ringRadius;
    float handlePixels;
    float boxPixels; ///< Half the side of a scale handle's square.
};

Axes UnitAxes(const PrimitiveGizmo& gizmo)
{
    Axes axes{gizmo.axisX, gizmo.axisY, gizmo.axisZ};
    // The picking and dragging functions need unit axes, so an axis without a direction is
    // replaced by the default one for its index.
    for (int i = 0; i < kGizmoAxisCount; ++i)
        axes[i] = DirectionOf(axes[i]).value_or(GizmoAxisVector(i));
    return axes;
}

ImU32 PartColor(const PrimitiveGizmo& gizmo, const GizmoHit& hover, int axis)
{
    return hover.axis == axis || gizmo.dragging[axis] ? kHighlightColor : kAxisColors[axis];
}

/// Fades a ring out as its axis comes to point away from the camera: gone within 5 degrees, whole from 45.
ImU32 RingAlpha(const glm::vec3& axis, const glm::vec3& forward)
{
    // Rounding can take the dot product of two unit vectors just past 1, where the arc cosine is
    // NaN.
    const float angle = std::acos(std::clamp(glm::dot(forward, axis), -1.0f, 1.0f));
    // Halfway, at 25 degrees, the smoothstep gives 0.5 and the alpha is 127.
    return static_cast<ImU32>(glm::smoothstep(glm::radians(5.0f), glm::radians(45.0f), angle) * 255.0f);
}

void DrawHandle(const WorldPainter& painter, const PrimitiveGizmo& gizmo, const Dimensions& size, const glm::vec3& axis,
                ImU32 color)
{
    const ImVec2 from = painter.Project(gizmo.position);
    const ImVec2 probe = painter.Project(gizmo.position + axis * size.reach) - from;
    // Stretches the handle to about `handlePixels` on screen: if `reach` covers 30 pixels and 60
    // are wanted, the tip goes to twice `reach`. The lower bound of 1 pixel limits the stretch
    // when the axis points almost at the camera. Picking does not use this length but `reach`.
    const float stretch = size.handlePixels / std::max(1.0f, std::hypot(probe.x, probe.y));
    const ImVec2 tip = painter.Project(gizmo.position + axis * (stretch * size.reach));

    ImDrawList& drawList = painter.DrawList();
    drawList.AddLine(from, tip, color, kHandleThickness);
    const ImVec2 halfBox(size.boxPixels, size.boxPixels);
    if (gizmo.operation == PrimitiveGizmo::Scale)
        drawList.AddRectFilled(tip - halfBox, tip + halfBox, color);
    else
        DrawArrowHead(drawList, from, tip, kArrowLength, kArrowHalfWidth, color);
}

void UpdateHandles(PrimitiveGizmo& gizmo, const GizmoFrame& frame, const WorldPainter& painter, const Dimensions& size)
{
    const Axes axes = UnitAxes(gizmo);
    // `reach` serves both as the handle's length and as the pick radius.
    const GizmoHit hover = ClosestHandle(frame.hoverRay, frame.forward, gizmo.position, axes, size.reach, size.reach);
    for (int i = 0; i < kGizmoAxisCount; ++i)
    {
        DrawHandle(painter, gizmo, size, axes[i], PartColor(gizmo, hover, i));
        // Called for all axes and not only the hovered one, because `Grab` also lets go of a held
        // handle. Only one axis can be hovered, so a click takes at most one.
        if (frame.Grab(hover.axis == i, gizmo.dragging[i]))
            gizmo.dragAnchor = hover.point;
        if (!gizmo.dragging[i])
            continue;

        const float distance = SlideHandle(frame.ray, frame.forward, gizmo.position, axes[i], gizmo.dragAnchor);
        // The distance in world units is added to the factor as it is: dragging 0.25 along the
        // axis takes a scale of 1 to 1.25.
        if (gizmo.operation == PrimitiveGizmo::Scale)
            gizmo.scale[i] += distance;
        else
            gizmo.position += axes[i] * distance;
    }
}

void UpdateRings(PrimitiveGizmo& gizmo, const GizmoFrame& frame, const WorldPainter& painter, const Dimensions& size)
{
    // The rings' reaches overlap and they share one `ringDirection`, so a click must take only the nearest.
    const Axes axes = UnitAxes(gizmo);
    const GizmoHit hover = ClosestRing(frame.hoverRay, gizmo.position, axes, size.ringRadius, size.reach);
    for (int i = 0; i < kGizmoAxisCount; ++i)
    {
        const ImU32 color = WithAlpha(PartColor(gizmo, hover, i), RingAlpha(axes[i], frame.forward));
        // No closing flag is needed, since `CirclePoints` returns the start point again at the
        // end.
        painter.Polyline(CirclePoints(gizmo.position, axes[i], size.ringRadius), color, ImDrawFlags_None,
                         kRingThickness);
        if (frame.Grab(hover.axis == i, gizmo.dragging[i]))
            gizmo.ringDirection = RingDirection(gizmo.position, hover.point);
        if (!gizmo.dragging[i])
            continue;

        const float angle = TurnRing(frame.ray, gizmo.position, axes[i], gizmo.ringDirection);
        // Turns about the copy in `axes`, so the axis of rotation holds still while the gizmo's
        // own axes change.
        TurnAxes(angle, axes[i], gizmo.axisX, gizmo.axisY, gizmo.axisZ);
    }
}

void PublishPlacement(const PrimitiveGizmo& gizmo)
{
    const Axes axes = UnitAxes(gizmo);
    // The axes are the matrix's columns, so the rotation takes world X to `axisX`, and so on. The
    // conversion to a quaternion holds only for unit axes at right angles, which `TurnAxes`
    // maintains.
    currentPontic = {gizmo.position, glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])), gizmo.scale};

    *Var::placementPosX = currentPontic.position.x;
    *Var::placementPosY = currentPontic.position.y;
    *Var::placementPosZ = currentPontic.position.z;
    *Var::placementRotX = currentPontic.rotation.x;
    *Var::placementRotY = currentPontic.rotation.y;
    *Var::placementRotZ = currentPontic.rotation.z;
    *Var::placementRotW = currentPontic.rotation.w;
    *Var::placementScaleX = currentPontic.scale.x;
    *Var::placementScaleY = currentPontic.scale.y;
    *Var::placementScaleZ = currentPontic.scale.z;
}

} // namespace

void DrawPrimitiveGizmo(PrimitiveGizmo& gizmo, ImDrawList* drawList, const ImVec2& displaySize)
{
    if (current_tool_Mode != ToolMode::Pontic)
        return;

    const GizmoFrame frame;
    const WorldPainter painter(*drawList, displaySize);
    const Dimensions size(glm::distance(frame.eye, gizmo.position), *Var::placementGizmoScale);
    if (gizmo.operation == PrimitiveGizmo::Rotate)
        UpdateRings(gizmo, frame, painter, size);
    else
        UpdateHandles(gizmo, frame, painter, size);
    // Runs in each call, whether or not something is dragged, so a value written to the placement
    // variables elsewhere is overwritten by the gizmo's.
    PublishPlacement(gizmo);
}
