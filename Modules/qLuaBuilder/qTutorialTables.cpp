#include "qTutorialTables.h"

#include "qLuaFiles.h"

TutorialState g_tutorial;

// Bound to members of a static object, so they are set before any code runs and never dangle.
constinit lua::Value& tutorialTable = g_tutorial.text;
constinit lua::Value& tutorialStep = g_tutorial.step;

namespace
{

bool LoadInto(lua::Value& table, lua::State& state, const std::string& path)
{
    const LuaFileResult run = RunLuaFile(state, path);
    if (!ExpectLuaTable(run, path))
        return false;
    table = run.value;
    return true;
}

} // namespace

bool LoadTutorialTextLua(lua::State& state, const std::string& path)
{
    return LoadInto(tutorialTable, state, path);
}

bool LoadTutorialStepLua(lua::State& state, const std::string& path)
{
    return LoadInto(tutorialStep, state, path);
}
