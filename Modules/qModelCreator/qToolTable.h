#pragma once

#include "qPicking.h"
#include "qToolMode.h"

/// What a tool mode does. Any of the functions may be null.
struct ToolDefinition
{
    ToolMode mode;
    const char* name;
    bool editsMesh = false;           ///< Editing is all it is for, so entering it says that nothing will happen.
    bool previewsEdit = false;        ///< It shows the place of an edit, so entering it notes that no edit follows.
    bool hidesTransformGizmo = false; ///< It has a gizmo of its own, or wants the clicks on the model.
    void (*update)() = nullptr;       ///< Once a frame.
    void (*click)(const SurfaceHit&) = nullptr;
    void (*leave)() = nullptr;
};

/// The definition of `current_tool_Mode`; that of `ToolMode::None` for a number that names no mode.
const ToolDefinition& CurrentTool();
