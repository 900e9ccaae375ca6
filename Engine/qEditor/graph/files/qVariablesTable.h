#pragma once

#include "qLuaFiles.h"

#include <string>
#include <vector>

/// The Lua global in which a file declares its variables.
inline constexpr char kVariablesGlobal[] = "variables";

/// One `{ name = ..., type = ..., value = ... }` of that table.
struct VariableEntry
{
    std::string name;
    std::string type;
    lua::Value value;
};

struct VariablesTable
{
    LuaFileResult run;
    std::vector<VariableEntry> entries; ///< Empty when the run failed or left no table.
};

/// Runs a variables file in `state` and reads what this file, and no earlier one, declares. Reports nothing.
VariablesTable RunVariablesFile(lua::State& state, const std::string& path, LuaFileSource source);
