/*
 * Draws the handles of the cutting plane in the 3D view and applies their drags. Each frame sizes
 * the handles by the eye's distance, then draws the disk, the arrows, which slide the plane's
 * origin along an axis, and the rings, which turn its axes. What is held, and where it was last
 * hit, stays in `g_Cross` between frames. A move sets `dirty` there, and the section is cut again
 * at the view's next update.
 */
#include "qEditorGlobals.h"
#include "tools/qCrossSection.h"
#include "ui/IUIContext.h"
#include "viewport/qCrossSectionView.h"
#include "viewport/qGizmoFrame.h"

#include <algorithm>
#include <array>

namespace
{

using Axes = std::array<glm::vec3, kGizmoAxisCount>;

constexpr ImU32 kDiskColor = 0x5AFFFFFF;
constexpr ImU32 kDiskEdgeColor = 0x96FF6464;
constexpr ImU32 kRingAlpha = 0xB4;
constexpr float kDiskEdgeThickness = 3.5f;
constexpr float kArrowThickness = 10.0f;
constexpr float kRingThickness = 5.0f;
constexpr int kArcSegments = kCircleSegments / 4;

constexpr float kArrowLengthPerDistance = 0.08f;

// In arrow lengths.
constexpr float kArrowPickRadius = 0.25f;
constexpr float kRingRadius = 1.2f;
constexpr float kRingTolerance = 0.1f;

// Pixels an arrow length.
constexpr float kHeadLength = 0.3f;
constexpr float kHeadHalfWidth = 0.15f;

// Stands in for an axis that is left out. It cannot be mistaken for a real one, as a direction is
// never zero.
constexpr glm::vec3 kTakesNoPart(0.0f);

/// The plane's axes; one takes part if `accepts` its dot product with the view direction.
Axes AxesTakingPart(const glm::vec3& forward, bool (*accepts)(float))
{
    // This order gives each axis its index in the dragging flags and in `kAxisColors`. The axes
    // are copies, so turning the plane inside a loop does not change the axes that the loop goes
    // over.
    Axes axes{g_Cross.u, g_Cross.v, g_Cross.normal};
    std::ranges::replace_if(
        axes, [&](const glm::vec3& axis) { return !accepts(glm::dot(forward, axis)); }, kTakesNoPart);
    return axes;
}

ImU32 Lightened(ImU32 color)
{
    // A channel of 0.2 becomes 0.8, anything from 0.28 up becomes 1, and even 0 rises to 0.3, so a
    // pure color brightens too. Alpha is kept.
    const auto lighten = [](float channel) { return std::clamp(channel * 2.5f + 0.3f, 0.0f, 1.0f); };
    const ImVec4 channels = g_UIContext->ColorConvertU32ToFloat4(color);
    return g_UIContext->GetColorU32(ImVec4(lighten(channels.x), lighten(channels.y), lighten(channels.z), channels.w));
}

void DrawDisk(const WorldPainter& painter)
{
    std::vector<glm::vec3> rim = CirclePoints(g_Cross.origin, g_Cross.u, g_Cross.v, g_Cross.diskRadius);
    // The circle's last point repeats its first. The closed outline joins the ends itself, so the
    // repeat is dropped.
    rim.pop_back();
    painter.ConvexPolygon(rim, kDiskColor);
    painter.Polyline(rim, kDiskEdgeColor, ImDrawFlags_Closed, kDiskEdgeThickness);
}

void DrawArrow(const WorldPainter& painter, const glm::vec3& axis, float length, ImU32 color)
{
    const ImVec2 from = painter.Project(g_Cross.origin);
    const ImVec2 tip = painter.Project(g_Cross.origin + axis * length);
    painter.DrawList().AddLine(from, tip, color, kArrowThickness);
    DrawArrowHead(painter.DrawList(), from, tip, kHeadLength * length, kHeadHalfWidth * length, color);
}

void DrawRing(const WorldPainter& painter, const glm::vec3& axis, float radius, ImU32 color)
{
    const std::vector<glm::vec3> circle = CirclePoints(g_Cross.origin, axis, radius);
    // Draws four arcs, each starting at the point where the one before ended, hence the one extra
    // point. With 64 segments they cover points 0 to 16, 16 to 32 and so on to 64.
    // `kCircleSegments` must be a multiple of four, or the last span would run past the end.
    for (int first = 0; first < kCircleSegments; first += kArcSegments)
        painter.Polyline(std::span(circle).subspan(first, kArcSegments + 1), color, ImDrawFlags_None, kRingThickness);
}

void UpdateArrows(const GizmoFrame& frame, const WorldPainter& painter, float length)
{
    // Only axes that point towards the viewer get an arrow. Looking straight against the normal,
    // its dot product is -1 and those of u and v are 0, so only the normal has one, while
    // `UpdateRings` accepts 0 as well and shows all three rings.
    const Axes axes = AxesTakingPart(frame.forward, [](float away) { return away < 0.0f; });
    const GizmoHit hover =
        ClosestHandle(frame.hoverRay, frame.forward, g_Cross.origin, axes, length, kArrowPickRadius * length);
    for (int i = 0; i < kGizmoAxisCount; ++i)
    {
        bool& held = g_Cross.draggingArrow[i];
        // Comes before the skip below, so the held flag goes through `Grab` even when its axis has
        // turned away.
        if (frame.Grab(hover.axis == i, held))
            g_Cross.lastArrowHit = hover.point;
        if (axes[i] == kTakesNoPart)
            continue;

        DrawArrow(painter, axes[i], length, held || hover.axis == i ? Lightened(kAxisColors[i]) : kAxisColors[i]);
        if (!held)
            continue;
        const float distance = SlideHandle(frame.ray, frame.forward, g_Cross.origin, axes[i], g_Cross.lastArrowHit);
        g_Cross.origin += axes[i] * distance;
        // Or-ing keeps a mark that was set elsewhere; holding an arrow still adds none.
        g_Cross.dirty |= distance != 0.0f;
    }
}

void UpdateRings(const GizmoFrame& frame, const WorldPainter& painter, float length)
{
    const Axes axes = AxesTakingPart(frame.forward, [](float away) { return away <= 0.0f; });
    const float radius = kRingRadius * length;
    const GizmoHit hover = ClosestRing(frame.hoverRay, g_Cross.origin, axes, radius, kRingTolerance * length);
    for (int i = 0; i < kGizmoAxisCount; ++i)
    {
        bool& held = g_Cross.draggingRing[i];
        if (frame.Grab(hover.axis == i, held))
        {
            g_Cross.savedRay = frame.ray;
            g_Cross.lastRingDirection = RingDirection(g_Cross.origin, hover.point);
        }
        if (axes[i] == kTakesNoPart)
            continue;

        DrawRing(painter, axes[i], radius,
                 held || hover.axis == i ? kHighlightColor : WithAlpha(kAxisColors[i], kRingAlpha));
        const float angle = held ? TurnRing(frame.ray, g_Cross.origin, axes[i], g_Cross.lastRingDirection) : 0.0f;
        if (angle != 0.0f)
        {
            // All three axes turn by the same angle about the same line, so they stay
            // perpendicular to each other.
            TurnAxes(angle, axes[i], g_Cross.u, g_Cross.v, g_Cross.normal);
            g_Cross.dirty = true;
        }
    }
}

} // namespace

void DrawCrossSectionGizmo()
{
    const GizmoFrame frame;
    const WorldPainter painter = PainterFor(g_UIContext->GetBackgroundDrawList());
    // At a distance of 50 an arrow is 4 units long and a ring's radius is 4.8. Growing with
    // distance makes up for the shrinking by perspective.
    const float length = kArrowLengthPerDistance * glm::distance(g_Cross.origin, frame.eye);
    DrawDisk(painter);
    UpdateArrows(frame, painter, length);
    UpdateRings(frame, painter, length);
}
