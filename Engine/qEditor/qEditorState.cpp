#include "qEditorState.h"

#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "graph/qScriptRunner.h"
#include "qEditorGlobals.h"
#include "qTutorialTables.h"
#include "reporters/qProgressOverlay.h"
#include "reporters/qToasts.h"
#include "ui/qCanvas.h"
#include "ui/qElementDrawing.h"
#include "ui/qLabels.h"
#include "ui/qPanel.h"
#include "ui/qPropertyEditors.h"
#include "ui/qUIState.h"
#include "ui/qValueWidgets.h"
#include "viewport/qHeatMap.h"
#include "viewport/qToolInput.h"

namespace
{

void ResetCanvas()
{
    g_canvasScale = g_lastCanvasScale = {1.0f, 1.0f};
    g_canvasOrigin = g_lastCanvasOrigin = {};
    g_uiScale = 1.0f;
    g_copiedScriptReference.clear();
}

void ResetGraphs()
{
    g_runningScripts.clear();
    g_graphVarRegistry = {};
    g_localVarNames.clear();
    g_editorGraph = {};
    g_mouseButtonStates.clear();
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

void ResetReporters()
{
    g_toastQueue.clear();
    g_currentToast = {};
    g_uiProgressReporter.overlay = {};
}

void ResetViewport()
{
    g_keyStates.clear();
    g_deformationPoints.clear();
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
    ResetCanvas();
    ResetReporters();
    ResetViewport();
    ResetTutorial();
    g_editorLua.Reset();
}
