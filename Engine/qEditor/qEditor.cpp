// The editor's start-up and end. Its frame is in qEditorFrame.cpp.

#include "qEditor.h"

#include "commands/qEditorCommands.h"
#include "console/qConsole.h"
#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"
#include "graph/qVariablesFile.h"
#include "qConfig.h"
#include "qConsoleCommands.h"
#include "qEditorGlobals.h"
#include "qEditorState.h"
#include "qGameplay.h"
#include "qModelCreatorCore.h"
#include "qText.h"
#include "qToolMode.h"
#include "qVariableRegistry.h"
#include "reporters/qProgressOverlay.h"
#include "reporters/qToasts.h"
#include "ui/IUIContext.h"
#include "ui/qLayoutFile.h"
#include "updater/qUpdater.h"
#include "viewport/qHeatMap.h"
#include "viewport/qToolInput.h"

#include <iostream>
#include <utility>

ModelCreatorCore g_modelCreatorCore;

namespace
{

ConfigManager g_editorConfig;
FunctionsRegister g_functionsRegister;

// Called early in `InitEditor`, so that the start-up steps after it already find the reporters
// set.
void PublishReporters()
{
    g_ProgressReporter = &g_uiProgressReporter;
    g_ToastReporter = &g_uiToastReporter;
    mc_ProgressReporter = &g_uiProgressReporter;
    ms_ToastReporter = &g_uiToastReporter;
}

void StartTools()
{
    g_functionsRegister.InitGameplay();
    ActivateTool(ToolMode::None);
    g_modelCreatorCore.Start();
    InitTool();
    RegisterTools();
}

void RunStartupScripts()
{
    RunLuaScriptNotBlock("autorun.lua", "autorun");
    RunLuaScriptNotBlock("run_application.lua", "run_application");
}

} // namespace

UIEditor::UIEditor() = default;

UIEditor::~UIEditor()
{
    g_UIContext->Destroy();
    // `std::exchange` clears `g_console` before the pool destroys the object, so code that tests
    // the pointer, as `Inputs` does, cannot reach a dead console.
    consolePool.destroy(std::exchange(g_console, nullptr));
    ResetEditorState();
}

// The order matters. The UI context exists before anything that uses it, and the variables of the
// "scripts" folder are registered before the start-up scripts run. Those scripts come after the
// tools and the saved state, so they start in an editor that is already set up.
void UIEditor::InitEditor()
{
    g_UIContext->Create();
    PublishReporters();
    ConsoleCommands::InitBuiltInCommands();
    g_editorConfig.loadConfig(CONFIG::PATHS.editor);
    LoadPanelsFromLua("scripts/ui_panel.lua");
    LoadLocalVarsFromFile("scripts", g_graphRuntime.variables);
    StartTools();
    CheckForUpdate();
    LoadState();
    RunStartupScripts();
    RegisterSetDeformationOverlayCallback(SetDeformationOverlay);
}

// Runs the script in the shared Lua state and reads the global `variables` that it leaves there. A
// failed run returns early, because the global could then still be one set by something else.
void UIEditor::LoadVariablesFromLuaFileToRuntime()
{
    const std::string path = "scripts/vars.lua";
    if (const lua::Result run = RunLuaScriptFile(path); !run)
    {
        std::cerr << "[Lua] Failed to load vars.lua: " << EscapeControlCharacters(run.error) << '\n';
        return;
    }

    const lua::Value variables = g_luaState.Global("variables");
    if (variables.IsNil())
        std::cerr << "[Lua] No 'variables' table found in " << path << '\n';
    else if (!variables.IsTable())
        std::cerr << "[Lua] Failed to apply vars: 'variables' is not a table\n";

    for (const lua::Value& entry : variables.Tables())
    {
        const std::string name = entry["name"].AsString().value_or("");
        // Entries without a name are skipped. Where the value gives no string, an empty text is
        // passed on.
        if (!name.empty())
            SetRegisteredFromString(name, entry["value"].AsString().value_or(""));
    }
}
