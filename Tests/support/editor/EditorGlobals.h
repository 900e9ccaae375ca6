#pragma once

// Include this in a test program that links qEditor: as "ModelCreatorGlobals.h", and besides the registered functions
// put back as start-up left them, and no panels, running scripts, graph variables, toasts, progress, held keys, grown
// buttons or tutorial steps. The canvas has the scale of a new process, and the node editor's search and its next
// variable name are those of a new process.

#include "graph/editor/qAddNodePopup.h"
#include "graph/editor/qNodeProperties.h"
#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"
#include "qEditorGlobals.h"
#include "qHeatMap.h"
#include "qProgressOverlay.h"
#include "qToasts.h"
#include "qToolInput.h"
#include "qTutorialTables.h"
#include "registry/qFunctionRegistry.h"
#include "support/ui/ModelCreatorGlobals.h"
#include "ui/qLabels.h"
#include "ui/qPanel.h"
#include "ui/qPropertyEditors.h"
#include "ui/qStyledButton.h"
#include "ui/qUIState.h"

inline void ResetEditorGlobals()
{
    static const std::vector<FunctionRecord> functions = GetFunctionRegistry();
    RestoreFunctionRegistry(functions);

    panels.clear();
    g_canvasScale = g_lastCanvasScale = {1.0f, 1.0f};
    g_canvasOrigin = g_lastCanvasOrigin = {};
    g_uiScale = 1.0f;
    g_copiedScriptReference.clear();
    g_runningScripts.clear();
    g_graphVarRegistry = {};
    g_localVarNames.clear();
    g_editorGraph = {};
    g_mouseButtonStates.clear();
    g_addNodePosition = {};
    g_toastQueue.clear();
    g_currentToast = {};
    g_uiProgressReporter.End();
    g_keyStates.clear();
    g_deformationPoints.clear();
    g_labelTranslations.clear();
    g_uiStateDirty.clear();
    ForgetPickableScripts();
    ForgetButtonGrowths();
    ResetAddNodePopup();
    ResetNodeProperties();
    tutorialTable = {};
    tutorialStep = {};
}

inline const bool kEditorGlobalsResetAroundEachTest = ResetAroundEachTest(ResetEditorGlobals);
