#pragma once

#include <string>

struct NodeGraphExecutor;

/// Writes a graph script whose `BuildGraph` makes the nodes and links of `graph` again, for `RunLuaScript`. Nodes come
/// back through their factories, so only their types, positions and main settings travel.
///
/// A failure is reported on standard error, keeps the old file, says why in `reason` and returns false.
bool ExportBuildGraphScript(const NodeGraphExecutor& graph, const std::string& path, std::string* reason = nullptr);

/// Whether some setter node of `graph` writes the variable `name`.
bool IsVariableSetInGraph(const NodeGraphExecutor& graph, const std::string& name);
