#pragma once

/// Once the text tool has an anchor, draws and drags the gizmo that slides and turns the text in its plane.
QEDITOR_API void DrawTextGizmo();

/// Draws the text tool's preview mesh over everything else.
QEDITOR_API void DrawPreview();
