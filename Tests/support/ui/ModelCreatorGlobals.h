#pragma once

// Include this in a test program that links qModelCreator: as "RenderGlobals.h", and besides nothing selected, no
// tool in use and the tools' overlays as they start.

#include "qModelCreatorReporters.h"
#include "qSelectionManager.h"
#include "qToolMode.h"
#include "qTransformGizmo.h"
#include "support/ui/RenderGlobals.h"
#include "tools/qCrossSection.h"
#include "tools/qMeasureTools.h"
#include "tools/qPontic.h"
#include "tools/qTextTool.h"

inline void ResetModelCreatorGlobals()
{
    static const SavedGlobal toasts(ms_ToastReporter);
    static const SavedGlobal progress(mc_ProgressReporter);
    toasts.Restore();
    progress.Restore();

    g_SelectionManager = {};
    ActivateTool(ToolMode::None); // Lets the tool in use tidy up.
    g_GizmoVisibility = {};
    g_TransformGizmo = {};
    g_Cross = {};
    g_TextEngravingState = {};
    g_TextGizmo = {};
    g_BoundsInfo = {};
    g_DistanceInfo = {};
    currentPontic = {};
}

inline const bool kModelCreatorGlobalsResetAroundEachTest = ResetAroundEachTest(ResetModelCreatorGlobals);
