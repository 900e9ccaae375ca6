#include "qEditorState.h"

#include "graph/editor/qNodeEditorState.h"
#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"
#include "qEditorGlobals.h"
#include "qTutorialTables.h"
#include "reporters/qOnScreenReports.h"
#include "ui/qDesignerState.h"
#include "viewport/qViewportState.h"

void ResetEditorState()
{
    // Graphs and elements may hold Lua values, so they go before the Lua globals are cleared.
    g_graphRuntime = {};
    g_editorGraph = {};
    g_designer = {};
    g_nodeEditor = {};
    g_canvas = {};
    g_onScreenReports = {};
    g_viewport = {};
    g_tutorial = {};
    g_editorLua.Reset();
    ResetArchiveScripts();
}
