#pragma once

#include <string>

// The editor's own switches and state, for graphs and the console. One whose variable is missing throws.

// Each inverts one variable and, if it has a result, returns the new value.
QEDITOR_API bool TogglWireframe();            ///< "wireframe"
QEDITOR_API bool SetStyle();                  ///< "DarkStyle"
QEDITOR_API bool TogglCameraSnap();           ///< "camera_snap"
QEDITOR_API void ToggleToolNormalsLineFlip(); ///< "tool_normals_line_flip"

/// The value of "draw_guizmo".
QEDITOR_API bool isDrawGuizmo();

// In screen pixels.
QEDITOR_API float getMousePosX();
QEDITOR_API float getMousePosY();

/// Switches the labels to that language. A code that holds a path separator is logged and changes nothing.
QEDITOR_API void ChangeLanguage(std::string langCode);

// The widgets' values, to and from "ui_state.lua".
QEDITOR_API void SaveUIState();
QEDITOR_API void LoadState();

// These do nothing. They remain for the graphs and hosts that name them.
QEDITOR_API void PerformanceMonitor(bool show);
QEDITOR_API void RegisterAllModifierUIs();
QEDITOR_API void DrawModifiersEditor();
