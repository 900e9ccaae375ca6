#pragma once

struct ImVec2;

/// Draws the small cube that turns with the camera, unless "isDrawbaseGizmoSize" hides it.
void DrawBaseGizmo(const ImVec2& scale, const ImVec2& origin);
