#pragma once

// Include this in a test program that links qEditor: as "ModelCreatorGlobals.h", and besides the registered functions
// put back as start-up left them, and no panels, running scripts, graph variables, toasts, progress, held keys, grown
// buttons or tutorial steps. The canvas has the scale of a new process, and the node editor's search and its next
// variable name are those of a new process. The Lua globals are those that start-up and the bindings leave.

#include "graph/editor/qAddNodePopup.h"
#include "graph/editor/qNodeProperties.h"
#include "graph/qGraph.h"
#include "graph/qScriptApi.h"
#include "graph/qScriptRunner.h"
#include "qEditorGlobals.h"
#include "qTutorialTables.h"
#include "registry/qFunctionRegistry.h"
#include "reporters/qProgressOverlay.h"
#include "reporters/qToasts.h"
#include "support/ui/ModelCreatorGlobals.h"
#include "ui/qLabels.h"
#include "ui/qPanel.h"
#include "ui/qPropertyEditors.h"
#include "ui/qStyledButton.h"
#include "ui/qUIState.h"
#include "viewport/qHeatMap.h"
#include "viewport/qToolInput.h"

/// Clears the Lua globals that a case defined. The editor opens its script libraries and binds its functions once a
/// process, so that is done before the first case, and what it defines stays.
inline void ForgetLuaGlobals()
{
    static const lua::Value forget = [] {
        g_luaState.Open({lua::Library::Base, lua::Library::Package, lua::Library::Table});
        BindRunnerApi(g_luaState);
        const lua::Result made = g_luaState.Run(R"(
            local globals, next, kept = _G, next, {}
            for name in next, globals do kept[name] = true end
            return function()
                for name in next, globals do
                    if not kept[name] then globals[name] = nil end
                end
            end)",
                                                "ForgetLuaGlobals");
        if (!made)
            throw std::logic_error(made.error);
        return made.value;
    }();
    forget.Call();
}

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
    ResetAddNodePopup();
    ResetNodeProperties();
    ForgetLuaGlobals();
    tutorialTable = {};
    tutorialStep = {};
}

inline const bool kEditorGlobalsResetAroundEachTest = ResetAroundEachTest(ResetEditorGlobals);
