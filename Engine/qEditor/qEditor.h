#pragma once

class ModelCreatorCore;

/// The editor as the engine sees it: started once, then drawn once a frame, all on the host thread.
///
/// Start-up and the frame read their switches from the variable registry. A variable that is missing there, or has
/// the wrong type, leaves them as a `std::runtime_error`.
class QEDITOR_API UIEditor
{
public:
    UIEditor();

    /// Destroys the UI context and the console. No frame may follow.
    ~UIEditor();

    UIEditor(const UIEditor&) = delete;
    UIEditor& operator=(const UIEditor&) = delete;

    /// Brings up the UI, the layout, the tools and the start-up scripts. The renderer must be running.
    void InitEditor();

    /// The whole editor frame. Call it after the scene is drawn and before the buffers are swapped.
    void DrawEventTick();

    /// The part of the frame that belongs to the console key and the debug windows.
    void Inputs();

    /// Rescales the style's metrics if the window has changed its size.
    void UpdateWindowSize();

    /// While `show` is true, draws a window with the camera's and the transform gizmo's numbers.
    void GuizmoDebugInfo(bool show);

    /// Sets variables that are already registered from the `variables` table of "scripts/vars.lua".
    /// Lua errors go to standard error; a text that is no number, given to a numeric variable, throws.
    void LoadVariablesFromLuaFileToRuntime();

    bool consoleVisible = false;
};

/// Start-up starts it and each frame ticks it.
extern ModelCreatorCore g_modelCreatorCore;
