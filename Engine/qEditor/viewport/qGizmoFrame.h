#pragma once

#include "qWorldPainter.h"
#include "viewport/qGizmoDrag.h"

/// The mouse and the camera as the gizmos see them in this UI frame.
struct GizmoFrame
{
    GizmoFrame();

    /// Takes hold of a hovered part at a left click, which then selects nothing, and lets go at a release. True in the
    /// frame in which it takes hold.
    bool Grab(bool hovered, bool& held) const;

    Ray ray;      ///< Through the cursor.
    Ray hoverRay; ///< The same, but it hits nothing while a window has the mouse.
    glm::vec3 eye;
    glm::vec3 forward;
    bool clicked;
    bool released;
};

/// Paints into one of the draw lists of `g_UIContext`, for the whole display.
WorldPainter PainterFor(ImDrawList* drawList);

/// A filled triangle that points from `from` to `tip`, sized in pixels. A line of no length gets none.
void DrawArrowHead(ImDrawList& drawList, const ImVec2& from, const ImVec2& tip, float length, float halfWidth,
                   ImU32 color);
