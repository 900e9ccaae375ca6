/*
 * Reads the cursor ray, the camera and the left button once, in the constructor, so that all parts
 * of a gizmo work from the same input. `Grab` turns that input into a held flag, which the gizmo
 * owns and passes in again in each frame. The rest are drawing helpers.
 */
#include "viewport/qGizmoFrame.h"

#include "qCamera.h"
#include "qEditorGlobals.h"
#include "qInput.h"
#include "qPicking.h"
#include "qViewportClick.h"
#include "ui/IUIContext.h"
#include "ui/qUIMath.h"

#include <cmath>

// Only the hover ray is blanked over the UI, so a drag that follows `ray` goes on across a window.
// `hoverRay` copies `ray`, which must therefore stay declared before it.
GizmoFrame::GizmoFrame()
    : ray(GetCameraRayFromCursor()), hoverRay(IsMouseOverUI() ? Ray{} : ray), eye(camera.GetPosition()),
      forward(camera.GetForwardVector()), clicked(g_UIContext->IsMouseClicked(ImGuiMouseButton_Left)),
      released(g_UIContext->IsMouseReleased(ImGuiMouseButton_Left))
{
}

bool GizmoFrame::Grab(bool hovered, bool& held) const
{
    const bool grabbed = hovered && clicked;
    if (grabbed)
        ClaimViewportClick();
    // A new click also ends a drag whose release came while the gizmo was not shown.
    held = grabbed || (held && !released && !clicked);
    return grabbed;
}

WorldPainter PainterFor(ImDrawList* drawList)
{
    return {*drawList, g_UIContext->GetIO().DisplaySize};
}

void DrawArrowHead(ImDrawList& drawList, const ImVec2& from, const ImVec2& tip, float length, float halfWidth,
                   ImU32 color)
{
    constexpr float kShortestLine = 1e-6f;
    const float lineLength = std::hypot(tip.x - from.x, tip.y - from.y);
    // Written as a negation so that a NaN length is turned away too.
    if (!(lineLength > kShortestLine))
        return;
    const ImVec2 along = (tip - from) / lineLength;
    const ImVec2 base = tip - along * length;
    const ImVec2 across = ImVec2(-along.y, along.x) * halfWidth;
    drawList.AddTriangleFilled(tip, base + across, base - across, color);
}
