/*
 * Runs one editor frame: it updates the window size and UI scale, opens a UI frame, draws the
 * canvas, panels and tools, then closes the frame. Much of the control passes through registered
 * bool variables, which are read anew in each frame and decide what is drawn or which request is
 * served. The canvas scale and origin are shared through `g_canvas`.
 */
#include "browser/qContenBrowser.h"
#include "commands/qDesktopOpening.h"
#include "commands/qEditorCommands.h"
#include "console/qConsole.h"
#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "graph/qScriptRunner.h"
#include "qEditor.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qMeshEditing.h"
#include "qModelCreatorCore.h"
#include "qModelExport.h"
#include "qModelLoader.h"
#include "qReporters.h"
#include "qShortcuts.h"
#include "qUIScale.h"
#include "ui/IUIContext.h"
#include "ui/qCanvas.h"
#include "ui/qNavigationPanel.h"
#include "viewport/qHeatMap.h"
#include "viewport/qMeshNormals.h"
#include "viewport/qOrientationCube.h"
#include "viewport/qPrimitiveGizmo.h"
#include "viewport/qTextGizmo.h"
#include "viewport/qWorldLabels.h"

#include <iostream>
#include <utility>

namespace
{

ContentBrowser g_navigationBrowser;

void DrawDesigner()
{
    // The exchange stores this frame's mode and yields the last one's, so `hasEnded` is true only
    // in the frame where the mode goes from on to off: stored true with current false. The
    // outlines are therefore cleared once and not in every frame outside the mode.
    const bool hasEnded = std::exchange(g_canvasUI.wasDesigning, *Var::uiEditorMode) && !*Var::uiEditorMode;
    if (hasEnded)
        ClearElementOutlines();
    if (*Var::uiEditorMode)
        CanvasUI::DrawEditor(g_canvas.scale, g_canvas.origin);
}

void DrawEditorCanvas()
{
    DrawDesigner();
    CanvasUI::DrawAllPanels(g_canvas.scale, g_canvas.origin);
    CanvasUI::DrawAllElements(g_canvas.scale, g_canvas.origin);
    DrawBaseGizmo(g_canvas.scale, g_canvas.origin);
    // Saved after the panels, elements and base gizmo are drawn, so until here `lastOrigin` and
    // `lastScale` still hold the previous frame's values. The content browser below already sees
    // the current ones.
    g_canvas.lastOrigin = g_canvas.origin;
    g_canvas.lastScale = g_canvas.scale;
    g_contenBrowser.Draw(g_canvas.scale, g_canvas.origin, {});
}

void DrawTextTool()
{
    if (!*Var::drawTextPreview)
        return;
    DrawTextGizmo();
    DrawPreview();
}

/// A request is cleared before it is served, so that an action which fails is not tried again in every frame.
void ServeRequests()
{
    // Each row pairs a request flag with the function that serves it. Rows are served from top to
    // bottom, and several can be served in one frame.
    static constexpr std::pair<Variable<bool>, void (*)()> kRequests[] = {
        {Var::loadModel, ModelLoader::InlineLoad},
        {Var::loadSeveralModels, ModelLoader::InlineLoadMulti},
        {Var::saveModel, SaveToFile},
        {Var::buildPlate, GenerateBaseForSelectedModel},
    };
    for (const auto& [request, serve] : kRequests)
    {
        if (std::exchange(*request, false))
            serve();
    }
}

void AskToConfirmExit()
{
    if (*Var::showConfirmExitPopup)
        LuaCall_RunScript("exit_window.lua", "-1", false);
}

void SetPlacementOperation(PrimitiveGizmo::Operation operation)
{
    g_primitiveGizmo.operation = operation;
}

void ToggleDebugMode()
{
    const bool on = Toggle(Var::debugMode);
    std::cout << "EnableDebugMode: " << (on ? "ON" : "OFF") << std::endl;
}

/// The keys of the frame. Held down, a key repeats only where its row says so.
const Shortcut kShortcuts[] = {
    {UIKey::T, ShortcutModifier::None, /*repeats=*/true, [] { SetPlacementOperation(PrimitiveGizmo::Translate); }},
    {UIKey::R, ShortcutModifier::None, /*repeats=*/true, [] { SetPlacementOperation(PrimitiveGizmo::Rotate); }},
    {UIKey::E, ShortcutModifier::None, /*repeats=*/true, [] { SetPlacementOperation(PrimitiveGizmo::Scale); }},
    {UIKey::E, ShortcutModifier::Ctrl, /*repeats=*/false, ToggleDebugMode},
};

void DrawPlacementGizmo(IUIContext& ui)
{
    DrawPrimitiveGizmo(g_primitiveGizmo, ui.GetBackgroundDrawList(), ui.GetIO().DisplaySize);
}

} // namespace

// The size and scale updates come before `BeginFrame`, so the whole frame is laid out with one
// scale. What draws through the UI context belongs between `BeginFrame` and `End`.
void UIEditor::DrawEventTick()
{
    IUIContext& ui = *g_UIContext;
    UpdateWindowSize();
    UpdateUIScale();
    ui.BeginFrame();

    Inputs();
    DrawEditorCanvas();
    g_navigationBrowser.DrawNavigationPanel();
    DrawNodeEditor(g_editorGraph, *Var::showNodeEditor);
    DrawTextTool();
    ServeRequests();
    AskToConfirmExit();
    DrawMeasurementLabels();
    g_modelCreatorCore.UpdateTick();
    ToastFailedOpenings();
    if (g_ToastReporter)
        g_ToastReporter->Draw();
    DrawN();
    RunShortcuts(ui, kShortcuts);
    DrawPlacementGizmo(ui);
    UpdateRunningScripts();
    DrawHeatMap();

    ui.End();
    ui.EndFrame();
}

void UIEditor::Inputs()
{
    // The key is handled before the console is drawn, so a press shows or hides it in the same
    // frame. With `repeats` false, holding the key does not make it flicker.
    if (IsShortcutPressed(*g_UIContext, {UIKey::GraveAccent, ShortcutModifier::None, /*repeats=*/false}))
        consoleVisible = !consoleVisible;
    if (consoleVisible && g_console)
        g_console->DrawConsole();
    PerformanceMonitor(*Var::showPerformanceMonitor);
    GuizmoDebugInfo(*Var::gizmoDebugInfo);
}
