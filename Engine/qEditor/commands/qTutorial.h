#pragma once

#include <string>

// The tutorial as scripts drive it. Steps count from 1. Where a step or one of its texts is missing, the result is a
// single blank and nothing changes.

/// Loads the two tutorial files of "scripts/ui_modeler/tutorial". Until a script calls this there are no steps.
QEDITOR_API void ReloadLuaConfigs();

/// Goes back to the first step.
QEDITOR_API void ResetTutorial();

/// The value of "tutorial_step".
QEDITOR_API int GetCurrentTutorialStep();

/// The step's text in "tutorial.lua". Sets "tutorial_step" and "tutorial_text" to `index`.
QEDITOR_API std::string ShowTutorialStep(int index);

/// The step's text in "tutorial_text.lua". Sets only "tutorial_text" to `index`.
QEDITOR_API std::string ShowTutorialStepText(int index);

/// The current step's icon in "tutorial_text.lua".
QEDITOR_API std::string GetCurrentTutorialIcon();
