#pragma once

#include "qLua.h"

#include <string>

// A tutorial file is a Lua chunk that returns a list with an entry a step, read from the archives first and the disk
// second. The two tables are nil until they are loaded, and again once the state they were loaded in is gone.

/// The tutorial's two tables, both nil as a new process has them. Host thread only.
struct TutorialState
{
    lua::Value text; ///< Entries of the form `{ text = "..." }`. Also `tutorialTable`.
    lua::Value step; ///< Entries of the form `{ text = "...", icon = "..." }`. Also `tutorialStep`.
};

extern QLUABUILDER_API TutorialState g_tutorial;

/// `g_tutorial.text`.
extern QLUABUILDER_API lua::Value& tutorialTable;

/// `g_tutorial.step`.
extern QLUABUILDER_API lua::Value& tutorialStep;

/// Fills `tutorialTable`. A file that is missing or broken is reported, leaves the table as it was and gives false.
QLUABUILDER_API bool LoadTutorialTextLua(lua::State& state, const std::string& path);

/// Fills `tutorialStep`, and fails in the same way.
QLUABUILDER_API bool LoadTutorialStepLua(lua::State& state, const std::string& path);
