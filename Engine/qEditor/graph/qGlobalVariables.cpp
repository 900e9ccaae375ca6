/*
 * Loads a Lua variables file into the program-wide registry. The Lua state is opened first, the
 * file is run in it, and each entry is converted, stored and registered in file order; an entry of
 * unknown type is reported and skipped without stopping the rest.
 */
#include "graph/qGlobalVariables.h"

#include "graph/files/qVariablesTable.h"
#include "graph/qVariableStorage.h"
#include "qEditorGlobals.h"
#include "qText.h"

#include <iostream>

namespace
{

void RegisterGlobal(const VariableEntry& entry)
{
    std::optional<VariableValue> value = ReadScalarVariable(entry.type, entry.value);
    if (!value)
    {
        std::cerr << "[LuaInit] Unknown type: " << EscapeControlCharacters(entry.type) << '\n';
        return;
    }
    // Stored before it is registered, because the registry is given a pointer to the value.
    const RegisteredVar variable = KeepVariable(std::move(*value));
    RegisterVariable(entry.name, variable.ptr, variable.type);
    NoteAutoRegisteredVariable(entry.name);
}

} // namespace

void ReloadGlobalVars(std::string path)
{
    g_luaState.Open({lua::Library::Base});
    const VariablesTable table = RunVariablesFile(g_luaState, path, LuaFileSource::ArchivesThenDisk);
    if (!table.run)
    {
        std::cerr << "[LuaInit] Error loading Lua (" << EscapeControlCharacters(path)
                  << "): " << EscapeControlCharacters(table.run.error) << '\n';
        return;
    }

    for (const VariableEntry& entry : table.entries)
        RegisterGlobal(entry);
    g_luaState.SetGlobal(kVariablesGlobal, {});
}
