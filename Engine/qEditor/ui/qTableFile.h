#pragma once

#include "qLuaFiles.h"

/// Runs a file in `g_luaState` for the sake of a global table that it assigns, and gives that table as the value.
///
/// The value is nil if the file assigns no such table, never one that an earlier file left behind. The global changes
/// only when the file ran to its end and assigned a table.
[[nodiscard]] LuaFileResult RunTableFile(const std::string& path, std::string_view global, LuaFileSource source);
