/*
 * Runs the module's frame in a fixed order: selection, placement run, current tool, gizmo, then
 * progress overlay.
 */
#include "qModelCreatorCore.h"

#include "qModelCreatorReporters.h"
#include "qSceneEdits.h"
#include "qSelectionManager.h"
#include "qToolTable.h"
#include "qTransformGizmo.h"

void ModelCreatorCore::Start()
{
    g_SelectionManager.Select(nullptr);
}

void ModelCreatorCore::UpdateTick()
{
    g_SelectionManager.Refresh();
    AgePlacementRun();

    const ToolDefinition& tool = CurrentTool();
    if (tool.update)
        tool.update();
    // Called even when the tool hides the gizmo, with false.
    UpdateTransformGizmo(!tool.hidesTransformGizmo);

    if (mc_ProgressReporter)
        mc_ProgressReporter->Draw();
}
