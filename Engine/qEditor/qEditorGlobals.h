#pragma once

// What the editor's windows, graphs and scripts share. All of it belongs to the host thread.

#include "qLuaState.h"

#include <imgui.h>

#include <string>

class IUIContext;

/// Every editor window and widget draws through this. Never null.
extern QEDITOR_API IUIContext* g_UIContext;

/// The one Lua state of graph scripts, layouts, label tables and variables files. They share its globals.
/// No library is open in it at load.
extern lua::State g_luaState;

/// The display size over the design size of 1280 x 720, each axis within 0.75 to 2.
extern ImVec2 g_canvasScale;
extern ImVec2 g_canvasOrigin;
/// The scale and origin that the canvas was last drawn with.
extern ImVec2 g_lastCanvasScale;
extern ImVec2 g_lastCanvasOrigin;

/// The scale of fonts and style metrics: the smaller axis of `g_canvasScale`.
extern float g_uiScale;

/// `g_uiScale`, or 1 when that is too small to lay anything out with.
float UsableUIScale();

/// The script that the content browser copied last, for the inspectors to paste.
extern std::string g_copiedScriptReference;
