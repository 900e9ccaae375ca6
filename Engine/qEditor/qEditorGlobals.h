#pragma once

// What the editor's windows, graphs and scripts share. All of it belongs to the host thread.

#include "qLuaState.h"

#include <imgui.h>

#include <string>

class IUIContext;

/// Every editor window and widget draws through this. Never null.
extern QEDITOR_API IUIContext* g_UIContext;

/// The one Lua state of graph scripts, layouts, label tables and variables files, and what has been done to it once.
/// They share its globals. No library is open in it at load.
class EditorLua
{
public:
    lua::State state;

    /// Opens the base, package and table libraries the first time. True that time.
    bool OpenLibrariesOnce();

    /// Binds the functions that graph scripts call, the first time.
    void BindRunnerApiOnce();

    /// Does both of the above if they were not done, and then removes every global that was set since they were first
    /// both done: what layouts, variables files and scripts defined goes, and the libraries and bindings stay. A state
    /// whose globals could not be noted then is reported on standard error at that time and keeps its globals.
    void Reset();

private:
    /// Takes the names of the globals once the libraries are open and the functions bound.
    void NoteGlobalsOnceReady();

    bool m_areLibrariesOpen = false;
    bool m_isRunnerApiBound = false;
    lua::Value m_forgetLaterGlobals; ///< Removes every global that was not there then.
};

extern EditorLua g_editorLua;

/// `g_editorLua.state`.
extern lua::State& g_luaState;

/// How the designed interface is laid onto the display. A new process has the design size at the top left.
struct CanvasView
{
    /// The display size over the design size of 1280 x 720, each axis within 0.75 to 2.
    ImVec2 scale{1.0f, 1.0f};
    ImVec2 origin;
    /// The scale and origin that the canvas was last drawn with.
    ImVec2 lastScale{1.0f, 1.0f};
    ImVec2 lastOrigin;
    /// The scale of fonts and style metrics: the smaller axis of `scale`.
    float uiScale = 1.0f;
};

extern CanvasView g_canvas;

/// `g_canvas.uiScale`, or 1 when that is too small to lay anything out with.
float UsableUIScale();
