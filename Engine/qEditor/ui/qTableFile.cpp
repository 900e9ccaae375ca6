#include "ui/qTableFile.h"

#include "qEditorGlobals.h"

LuaFileResult RunTableFile(const std::string& path, std::string_view global, LuaFileSource source)
{
    const lua::Value earlier = g_luaState.Global(global);
    g_luaState.SetGlobal(global, {});

    LuaFileResult run = RunLuaFile(g_luaState, path, source);
    run.value = g_luaState.Global(global);
    if (!run || !run.value.IsTable())
    {
        run.value = {};
        g_luaState.SetGlobal(global, earlier);
    }
    return run;
}
