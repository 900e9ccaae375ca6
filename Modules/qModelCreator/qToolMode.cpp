/*
 * Switches between tool modes and routes clicks in the 3D view. `RegisterTools` points
 * `activeTool` at one pointer tool that serves every mode; it turns a completed click into a
 * selection and then passes the hit to the function that `CurrentTool` gives for the mode. Mode
 * changes go through `ActivateTool`, so the old mode's `leave` runs before the new one takes over.
 */
#include "qToolMode.h"

#include "qInputEvents.h"
#include "qMeshEditing.h"
#include "qSelectionManager.h"
#include "qText.h"
#include "qToolTable.h"
#include "qToolVariables.h"
#include "qViewportClick.h"

ToolMode current_tool_Mode = ToolMode::None;
Tool* activeTool = nullptr;

namespace
{

/// A click selects in every mode; the mode's own tool then gets it too.
void HandleButton(int button, int action, int mods)
{
    if (!TrackViewportButton(button, action))
        return;

    // Reached only when a left release completes a click, so the ray is cast once a click and not
    // at the press.
    const std::optional<SurfaceHit> hit = PickSurface(GetCameraRayFromCursor());
    ModelObject* const object = hit ? hit->object : nullptr;
    if (mods & kModControl)
    {
        // A Ctrl click only edits the group and never reaches the tool.
        g_SelectionManager.ToggleMultiSelect(object);
        return;
    }
    // Selects before the tool runs, so the tool finds the clicked object already selected. A click
    // on empty space clears the selection and stops there.
    g_SelectionManager.Select(object);
    if (hit && CurrentTool().click)
        CurrentTool().click(*hit);
}

/// The tool that is active while no other is: it selects and tracks the cursor.
Tool g_pointerTool{.enabled = true, .onMouseClick = HandleButton, .onMouseMove = TrackViewportCursor};

} // namespace

void ActivateTool(ToolMode mode)
{
    // `CurrentTool` looks the mode up afresh, so `leave` has to be called before the mode changes;
    // afterwards it would be the new tool's.
    if (mode != current_tool_Mode && CurrentTool().leave)
        CurrentTool().leave();
    current_tool_Mode = mode;
    // Also runs when the mode is entered again: a second `EnableCutTool` skips `leave` but repeats
    // the report.
    if (CurrentTool().editsMesh)
        ReportMeshEditingUnavailable(CurrentTool().name);
    else if (CurrentTool().previewsEdit)
        NoteMeshEditingUnavailable(CurrentTool().name);
}

void RegisterTools()
{
    activeTool = &g_pointerTool;
}

bool IsToolModeActive()
{
    return current_tool_Mode != ToolMode::None;
}

bool IsToolModeActiveByName(const std::string& modeStr)
{
    return ToLower(modeStr) == ToLower(CurrentTool().name);
}

void PositionalTool()
{
    // Other modes leave "draw_guizmo" as it is, so it stays on after this one is left.
    ActivateTool(ToolMode::Positional);
    *Var::drawGizmo = true;
}

// clang-format off
void DisableTools()         { ActivateTool(ToolMode::None); }
void MessureDistanceTool()  { ActivateTool(ToolMode::MeasureDistance); }
void BoundsMeasureTools()   { ActivateTool(ToolMode::BoundsMeasure); }
void OrientToFaceTool()     { ActivateTool(ToolMode::OrientToFace); }
void EnableNormalsTool()    { ActivateTool(ToolMode::Normals); }
void EnableCrossSection2D() { ActivateTool(ToolMode::CrossSection); }
void EnableBlockTool()      { ActivateTool(ToolMode::Block); }
void EnableTextTool()       { ActivateTool(ToolMode::Text); }
void EnablePonticTool()     { ActivateTool(ToolMode::Pontic); }
void EnableCutTool()        { ActivateTool(ToolMode::Cut); }
void EnablePaintTool()      { ActivateTool(ToolMode::PaintTool); }
void EnablePaint()          { ActivateTool(ToolMode::Paint); }
void EnablePlateTool()      { ActivateTool(ToolMode::Plate); }
void EnableDeformTool()     { ActivateTool(ToolMode::Deform); }
void EnableSimplifyTool()   { ActivateTool(ToolMode::Simplify); }
void EnableRepairTool()     { ActivateTool(ToolMode::Repair); }
// clang-format on
