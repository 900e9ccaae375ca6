#pragma once

// Include this in a test program that links qEditor: as "ModelCreatorGlobals.h", and besides the registered functions
// put back as start-up left them, and the editor's state as `ResetEditorState` leaves it when the editor ends.

#include "qEditorState.h"
#include "registry/qFunctionRegistry.h"
#include "support/ui/ModelCreatorGlobals.h"

inline void ResetEditorGlobals()
{
    // Production registers functions only while the libraries load, so only a test has registrations to take back.
    static const std::vector<FunctionRecord> functions = GetFunctionRegistry();
    RestoreFunctionRegistry(functions);
    ResetEditorState();
}

inline const bool kEditorGlobalsResetAroundEachTest = ResetAroundEachTest(ResetEditorGlobals);
