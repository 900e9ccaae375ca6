/*
 * Keeps the cross-section up to date and shows it as a flat drawing that can be zoomed, panned and
 * measured. Each frame `DrawCrossSectionView` stores the view's rectangle, updates the plane and
 * the cut, draws the gizmo, takes the mouse input and then draws. The steps share `g_Cross`:
 * `dirty` asks for a new cut, `refit` for a new cut and a new zoom, and both wait until the
 * selected object's geometry is complete.
 */
#include "viewport/qCrossSectionView.h"

#include "qCamera.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qNumberText.h"
#include "qPlanes.h"
#include "qToolMode.h"
#include "qVectorMath.h"
#include "tools/qCrossSection.h"
#include "ui/IUIContext.h"
#include "ui/qUIMath.h"

#include <algorithm>

namespace
{

constexpr float kViewSize = 600.0f;
constexpr float kLeastZoom = 0.001f;
constexpr float kMostZoom = 1000000.0f;
constexpr float kZoomPerNotch = 0.1f;
// For unit vectors this is a turn of about 0.006 degrees; smaller ones do not cause a new cut.
constexpr float kSameNormal = 1e-4f;

constexpr ImU32 kPaperColor = 0xFFB4B4B4;
constexpr ImU32 kPaperEdgeColor = 0xFFA0A0A0;
constexpr ImU32 kOutlineColor = 0xFF0A0A0A;
constexpr ImU32 kMeasureColor = 0xFFFF781E;
constexpr ImU32 kFigureColor = 0xFF141414;

/// Where the mouse was last seen, while the right button pans.
std::optional<ImVec2> panPosition;

// The plane and the cut

/// The radius that was asked for, or one that reaches around the object when that is not a positive number.
float DiskRadius(const ModelGeometryAccess& geometry)
{
    if (const float radius = *Var::sectionDiskRadius; std::isfinite(radius) && radius > 0.0f)
        return radius;
    const Bounds bounds = TightWorldBounds(geometry);
    // With no usable bounds the radius of the last frame stays.
    return bounds.IsEmpty() || !std::isfinite(bounds.Radius()) ? g_Cross.diskRadius : bounds.Radius();
}

void UpdatePlane()
{
    // While following the camera, the plane faces the viewer.
    const glm::vec3 wanted = g_Cross.followCamera ? -camera.GetForwardVector() : g_Cross.normal;
    const glm::vec3 normal = DirectionOf(wanted).value_or(glm::vec3(0.0f, 1.0f, 0.0f));
    // Written as a negation so that a kept normal that is not a number, whose distance compares
    // false, is replaced too.
    if (!(glm::distance(normal, g_Cross.normal) <= kSameNormal))
    {
        g_Cross.normal = normal;
        g_Cross.dirty = true;
    }
    // Done in every frame, so u and v fit the normal even when something else has set it.
    buildPlaneBasis(g_Cross.normal, g_Cross.u, g_Cross.v);
}

void FitView()
{
    Bounds box;
    for (const std::vector<glm::vec2>& contour : g_Cross.contours)
    {
        for (const glm::vec2& point : contour)
            box.Add(glm::vec3(point, 0.0f));
    }
    // An empty section leaves the center and zoom as they were.
    if (box.IsEmpty())
        return;

    const glm::vec2 room = glm::vec2(g_Cross.viewWidth, g_Cross.viewHeight) * *Var::sectionFitScale;
    // The tighter direction decides. In a view of 600 by 600 with a fit scale of 0.9, a section 3
    // wide and 2 high gives 540 / 3 = 180 and 540 / 2 = 270, so the zoom is 180 pixels a unit. A
    // section without width divides by zero and gives infinity, which leaves the choice to the
    // height; a single point leaves no finite zoom and gets 1.
    const float zoom = std::min(room.x / box.Size().x, room.y / box.Size().y);
    g_Cross.viewCenter = box.Center();
    g_Cross.zoom = std::isfinite(zoom) && zoom > kLeastZoom ? zoom : 1.0f;
}

void UpdateSection()
{
    // Taken afresh each frame: the kept record may point at an object that is gone, and serves only for comparing.
    const ModelGeometryAccess geometry = GetSelectedMeshData();
    // Incomplete geometry sets the mark as well, so a cut is made as soon as a complete object is
    // there.
    g_Cross.dirty |= geometry != g_Cross.geometry || !geometry.IsComplete();
    g_Cross.geometry = geometry;
    g_Cross.diskRadius = DiskRadius(geometry);
    UpdatePlane();
    // Leaves both marks set when the geometry is incomplete, so the request is not lost.
    if (!geometry.IsComplete() || !(g_Cross.dirty || g_Cross.refit))
        return;

    const float thickness = *Var::sectionSearchThickness;
    g_Cross.searchThickness = std::isfinite(thickness) ? thickness : 0.0f;
    rebuildSection(geometry);
    // Has to follow the rebuild, because the fit measures the new contours.
    if (g_Cross.refit)
        FitView();
    g_Cross.dirty = g_Cross.refit = false;
}

// The 2D view

glm::vec2 ViewMiddle()
{
    return g_Cross.viewOrigin + glm::vec2(g_Cross.viewWidth, g_Cross.viewHeight) * 0.5f;
}

/// The screen's y grows downwards, the plane's upwards.
glm::vec2 PixelsPerUnit()
{
    return {g_Cross.zoom, -g_Cross.zoom};
}

ImVec2 ToScreen(const glm::vec2& planePoint)
{
    const glm::vec2 screen = ViewMiddle() + (planePoint - g_Cross.viewCenter) * PixelsPerUnit();
    return {screen.x, screen.y};
}

// The inverse of `ToScreen`. Both need the view's rectangle of this frame, and a zoom that is not
// zero.
glm::vec2 ToPlane(const ImVec2& screen)
{
    return g_Cross.viewCenter + (glm::vec2(screen.x, screen.y) - ViewMiddle()) / PixelsPerUnit();
}

void ZoomAndPan(IUIContext& ui, bool inside)
{
    const ImGuiIO& io = ui.GetIO();
    // One notch up multiplies by 1.1 and one down by 0.9, so up and down again leaves 0.99 of the
    // zoom. Ten notches down at once give a factor of 0, which the clamp catches.
    if (inside && io.MouseWheel != 0.0f)
        g_Cross.zoom = std::clamp(g_Cross.zoom * (1.0f + kZoomPerNotch * io.MouseWheel), kLeastZoom, kMostZoom);

    // A pan must begin inside the view, but goes on outside it until the button is released.
    if (inside && ui.IsMouseClicked(ImGuiMouseButton_Right))
        panPosition = io.MousePos;
    if (!ui.IsMouseDown(ImGuiMouseButton_Right))
        panPosition.reset();
    if (panPosition && ImGui::IsMousePosValid())
    {
        const ImVec2 moved = io.MousePos - *panPosition;
        // Moving the center against the mouse makes the drawing follow it; the division also turns
        // the y direction round.
        g_Cross.viewCenter -= glm::vec2(moved.x, moved.y) / PixelsPerUnit();
        panPosition = io.MousePos;
    }
}

// The first click sets A and a distance of 0, the second sets B and the real distance, and a third
// starts over with a new A.
void AddMeasurePoint(const glm::vec2& point)
{
    (g_Cross.measuring ? g_Cross.pointB : g_Cross.pointA) = point;
    g_Cross.distance = glm::distance(g_Cross.pointA, point);
    g_Cross.measuring = !g_Cross.measuring;
}

void DrawOutline(ImDrawList& drawList)
{
    const auto place = [](const glm::vec3& point) {
        return ToScreen(worldToUV(point, g_Cross.origin, g_Cross.u, g_Cross.v));
    };
    for (const SectionSegment& segment : g_Cross.segments)
        drawList.AddLine(place(segment.a), place(segment.b), kOutlineColor);
}

void DrawMeasurement(ImDrawList& drawList)
{
    constexpr float kEndRadius = 4.0f;
    constexpr int kEndSegments = 24;
    constexpr float kThickness = 2.0f;
    const ImVec2 figureOffset(6.0f, -6.0f);
    // Also draws nothing when both clicks hit the same point, as the distance is 0 then.
    if (!g_Cross.measuring && !(g_Cross.distance > 0.0f))
        return;

    const ImVec2 a = ToScreen(g_Cross.pointA);
    drawList.AddCircle(a, kEndRadius, kMeasureColor, kEndSegments, kThickness);
    if (g_Cross.measuring)
        return;
    const ImVec2 b = ToScreen(g_Cross.pointB);
    drawList.AddCircle(b, kEndRadius, kMeasureColor, kEndSegments, kThickness);
    drawList.AddLine(a, b, kMeasureColor, kThickness);
    drawList.AddText((a + b) * 0.5f + figureOffset, kFigureColor, FormatFixed(g_Cross.distance, 3).c_str());
}

void DrawView(ImDrawList& drawList, const ImVec2& min, const ImVec2& max)
{
    drawList.AddRectFilled(min, max, kPaperColor);
    drawList.AddRect(min, max, kPaperEdgeColor);
    // Zooming and panning can put lines far outside the view, so they are clipped to it.
    drawList.PushClipRect(min, max, true);
    DrawOutline(drawList);
    DrawMeasurement(drawList);
    drawList.PopClipRect();
}

} // namespace

void DrawCrossSectionView(const ImVec2& scale)
{
    if (current_tool_Mode != ToolMode::CrossSection)
        return;

    // The view's size comes first, so that even a section cut in the tool's first frame is fitted to it.
    IUIContext& ui = *g_UIContext;
    const ImVec2 min = ui.GetCursorScreenPos();
    const ImVec2 max = min + scale * kViewSize;
    g_Cross.viewOrigin = {min.x, min.y};
    g_Cross.viewWidth = scale.x * kViewSize;
    g_Cross.viewHeight = scale.y * kViewSize;
    UpdateSection();
    DrawCrossSectionGizmo();

    const ImVec2 mouse = ui.GetIO().MousePos;
    // The right and bottom edges do not belong to the view.
    const bool inside = mouse.x >= min.x && mouse.x < max.x && mouse.y >= min.y && mouse.y < max.y;
    // Zooming and panning come first, so that a click is converted with the same center and zoom
    // with which the view is drawn below.
    ZoomAndPan(ui, inside);
    if (inside && ui.IsMouseClicked(ImGuiMouseButton_Left))
        AddMeasurePoint(ToPlane(mouse));
    DrawView(*ui.GetWindowDrawList(), min, max);

    *Var::blockMouseScroll = inside;
    *Var::blockMouseRotation = inside;
}
