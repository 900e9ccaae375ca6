#include "qTutorialTables.h"

#include "qLuaFiles.h"

lua::Value tutorialTable;
lua::Value tutorialStep;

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
