#pragma once

// The renderer's input callbacks, with GLFW's arguments. Each hands the event to the active tool first; the two mouse
// callbacks then drag the selection's move-and-turn gizmo.

QEDITOR_API void onMouseMove(double x, double y);
QEDITOR_API void onMouseClick(int button, int action, int mods);
QEDITOR_API void onKey(int key, int scancode, int action, int mods);

/// Registers the three callbacks with the renderer.
QEDITOR_API void InitTool();
