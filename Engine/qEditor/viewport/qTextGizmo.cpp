/*
 * Moves the engraved text with two handles, turns it with a ring, and paints its preview
 * triangles. A drag changes the offsets or the rotation in `g_TextEngravingState` and then calls
 * `UpdateTextPreview`, while `g_TextGizmo` keeps what is held and where it was last hit. Handles
 * and ring exclude each other: a held ring skips the handles, and a held handle blocks the ring.
 * The handles are updated first, so they win a click that both could take.
 */
#include "viewport/qTextGizmo.h"

#include "qEditorGlobals.h"
#include "tools/qTextTool.h"
#include "ui/IUIContext.h"
#include "viewport/qGizmoFrame.h"

#include <algorithm>
#include <array>

namespace
{

constexpr ImU32 kTextAxisColors[] = {0xFF6464FF, 0xFF64FF64};
constexpr ImU32 kRingColor = 0xB4FFFFFF;
constexpr ImU32 kPreviewColor = 0x5000FFFF;
constexpr float kThinLine = 5.0f;
constexpr float kThickLine = 10.0f;

struct Dimensions
{
    // Distance 100 gives handles of 10, a pick radius of 1.5, a ring radius of 13 and a tolerance
    // of 5, raised from 2 by its own clamp. `handleLength` must stay declared first, as two others
    // are computed from it.
    explicit Dimensions(float cameraDistance)
        : handleLength(std::clamp(0.1f * cameraDistance, 2.0f, 100.0f)), pickRadius(0.15f * handleLength),
          ringRadius(1.3f * handleLength), ringTolerance(std::clamp(0.02f * cameraDistance, 5.0f, 25.0f))
    {
    }

    float handleLength;
    float pickRadius;
    float ringRadius;
    float ringTolerance;
};

void UpdateHandles(const GizmoFrame& frame, const WorldPainter& painter, const TextPlane& plane, const Dimensions& size)
{
    const std::array axes{plane.u, plane.v};
    // In the same order as `axes`, so that one index picks both the direction and the offset it
    // changes.
    const std::array offsets{&g_TextEngravingState.offsetU, &g_TextEngravingState.offsetV};
    const GizmoHit hover =
        ClosestHandle(frame.hoverRay, frame.forward, plane.center, axes, size.handleLength, size.pickRadius);
    for (int i = 0; i < std::ssize(axes); ++i)
    {
        bool& held = g_TextGizmo.draggingAxis[i];
        const bool lit = held || hover.axis == i;
        painter.Line(plane.center, plane.center + axes[i] * size.handleLength,
                     lit ? kHighlightColor : kTextAxisColors[i], lit ? kThickLine : kThinLine);
        // Set before the slide below, which in the frame of the click therefore starts from the
        // point just hit and adds no jump.
        if (frame.Grab(hover.axis == i, held))
            g_TextGizmo.lastDragHit = hover.point;
        if (held)
        {
            *offsets[i] += SlideHandle(frame.ray, frame.forward, plane.center, axes[i], g_TextGizmo.lastDragHit);
            UpdateTextPreview();
        }
    }
}

void UpdateRing(const GizmoFrame& frame, const WorldPainter& painter, const TextPlane& plane, const Dimensions& size)
{
    TextGizmoState& gizmo = g_TextGizmo;
    // Read after `UpdateHandles` has run, so it includes a handle taken by this very click.
    const bool handleHeld = gizmo.draggingAxis[0] || gizmo.draggingAxis[1];
    GizmoHit hover;
    // A negative dot product means that the text's front faces the camera. From behind, the ring
    // can't be taken, but one already held keeps turning.
    if (!handleHeld && glm::dot(plane.normal, frame.forward) < 0.0f)
        hover = ClosestRing(frame.hoverRay, plane.center, {&plane.normal, 1}, size.ringRadius, size.ringTolerance);

    const bool hovered = hover.axis != kNoGizmoAxis;
    // Also called with no hover, since that is how a release ends the drag.
    if (frame.Grab(hovered, gizmo.draggingRing))
    {
        gizmo.savedRay = frame.ray;
        gizmo.lastRingDirection = RingDirection(plane.center, hover.point);
    }
    if (gizmo.draggingRing && !handleHeld)
    {
        const float angle = TurnRing(frame.ray, plane.center, plane.normal, gizmo.lastRingDirection);
        glm::quat& rotation = g_TextEngravingState.rotation;
        // The angle is measured about the plane's normal in the world but stored as a turn about
        // Z. Multiplying from the left applies it after the rotation held so far.
        rotation = glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)) * rotation;
        UpdateTextPreview();
    }
    painter.Polyline(CirclePoints(plane.center, plane.u, plane.v, size.ringRadius),
                     hovered || gizmo.draggingRing ? kHighlightColor : kRingColor, ImDrawFlags_Closed, kThickLine);
}

} // namespace

void DrawTextGizmo()
{
    if (!g_TextGizmo.visible || !g_TextEngravingState.active)
        return;

    const GizmoFrame frame;
    const WorldPainter painter = PainterFor(g_UIContext->GetBackgroundDrawList());
    const TextPlane plane = GetTextPlane(g_TextEngravingState);
    const Dimensions size(glm::distance(frame.eye, plane.center));
    if (!g_TextGizmo.draggingRing)
        UpdateHandles(frame, painter, plane, size);
    UpdateRing(frame, painter, plane, size);
}

void DrawPreview()
{
    const auto& vertices = g_TextEngravingState.previewVertices;
    const auto& indices = g_TextEngravingState.previewIndices;
    // The foreground list lies above the UI's windows, unlike the background list that the gizmo
    // is drawn into.
    const WorldPainter painter = PainterFor(g_UIContext->GetForegroundDrawList());
    const auto corner = [&](std::size_t i) { return painter.Project(vertices[indices[i]].position); };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        // Checks the largest index before `corner` reads any vertex: with 6 vertices, the triangle
        // 0, 1, 9 is skipped as a whole.
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < vertices.size())
            painter.DrawList().AddTriangleFilled(corner(i), corner(i + 1), corner(i + 2), kPreviewColor);
    }
}
