/*
 * Runs a variables file and collects its global table into entries.
 */
#include "graph/files/qVariablesTable.h"

VariablesTable RunVariablesFile(lua::State& state, const std::string& path, LuaFileSource source)
{
    // Without this, a file that sets no table would hand back the entries of an earlier run in the
    // same state.
    state.SetGlobal(kVariablesGlobal, {});
    VariablesTable table{.run = RunLuaFile(state, path, source)};
    if (!table.run)
        return table;

    for (const lua::Value& entry : state.Global(kVariablesGlobal).Tables())
        table.entries.push_back({entry["name"].ToText(), entry["type"].ToText(), entry["value"]});
    return table;
}
