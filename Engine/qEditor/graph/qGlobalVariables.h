#pragma once

#include <string>

/// Runs the file at `path` (archives first, then disk) and registers every entry of its `variables` table in the
/// program-wide registry, taking over names that exist:
///
///     variables = { { name = "speed", type = "float", value = 2.5 } }
///
/// The types are "bool", "int", "float" and "string". Failures are reported on standard error.
QEDITOR_API void ReloadGlobalVars(std::string path);
