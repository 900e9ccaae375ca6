#include "qEditorState.h"

#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "graph/qScriptRunner.h"
#include "qEditorGlobals.h"
#include "qTutorialTables.h"
#include "reporters/qOnScreenReports.h"
#include "ui/qCanvas.h"
#include "ui/qElementDrawing.h"
#include "ui/qLabels.h"
#include "ui/qPanel.h"
#include "ui/qPropertyEditors.h"
#include "ui/qUIState.h"
#include "ui/qValueWidgets.h"
#include "viewport/qViewportState.h"

namespace
{

void ResetGraphs()
{
    g_graphRuntime = {};
    g_editorGraph = {};
}

void ResetDesigner()
{
    panels.clear();
    g_canvasUI = {};
    g_labelTranslations.clear();
    g_uiStateDirty.clear();
    ResetInspectors();
    ForgetDesignPointer();
    SetSliderScriptClock({});
}

void ResetTutorial()
{
    tutorialTable = {};
    tutorialStep = {};
}

} // namespace

void ResetEditorState()
{
    // Graphs and elements may hold Lua values, so they go before the Lua globals are cleared.
    ResetGraphs();
    ResetDesigner();
    ResetNodeEditor();
    g_canvas = {};
    g_onScreenReports = {};
    g_viewport = {};
    ResetTutorial();
    g_editorLua.Reset();
    ResetArchiveScripts();
}
