#pragma once

// Include this in a test program that links qRender: every case then starts with qCore's and qRender's globals as
// start-up leaves them, and leaves them so. The registered variables and the reporters are put back as they were;
// the log, the mounted archives, the undo history, the scene, the camera, the materials, the debug shapes, the settings
// of the commands and the waiting input are as a new process has them.

#include "qCamera.h"
#include "qDebugDraw.h"
#include "qInputEvents.h"
#include "qLogger.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qRenderCommands.h"
#include "qRenderState.h"
#include "qReporters.h"
#include "qScene.h"
#include "qUndoManager.h"
#include "qVariableRegistry.h"
#include "qVirtualFileSystem.h"
#include "support/StateReset.h"

inline void ResetRenderGlobals()
{
    static const SavedGlobal variables(GetVarRegistry());
    static const SavedGlobal toasts(g_ToastReporter);
    static const SavedGlobal progress(g_ProgressReporter);
    static const SavedGlobal cursor(g_CursorController);
    variables.Restore();
    toasts.Restore();
    progress.Restore();
    cursor.Restore();

    LOG.ClearLogs();
    g_VFS.UnmountAll();
    g_undoManager = {};
    g_scene.Clear();
    camera = {};
    g_viewSize = {};
    // These settings are defined in a header, so a program that links qRender has a copy of its own; qRender's copy
    // is reached through the commands.
    const RenderSettings fresh;
    g_renderSettings = fresh;
    SetClearColor({fresh.clearColor.r, fresh.clearColor.g, fresh.clearColor.b}, fresh.clearColor.a);
    SetLightColor({fresh.lightColor.r, fresh.lightColor.g, fresh.lightColor.b});
    SetModelColor({fresh.modelColor.r, fresh.modelColor.g, fresh.modelColor.b});
    g_closing = {};
    g_inputQueue.Clear();
    pendingDeformCallback = nullptr;
    Debug_ClearPersistentDraws();
    materialManager.materials.clear();
    materialManager.materialNames.clear();
}

inline const bool kRenderGlobalsResetAroundEachTest = ResetAroundEachTest(ResetRenderGlobals);
