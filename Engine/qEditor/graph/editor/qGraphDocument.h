#pragma once

struct NodeGraphExecutor;

/// Saves the graph opened from "F/a.lua" or "F/a.graph.lua" as the graph file "F/a.graph.lua" and the script
/// "F/script/a.lua". Once both are written it deletes "F/a.lua", which the runner might find in place of the new
/// script.
///
/// When the opened file was not read completely, each of the three that exists is first copied to a ".bak" file.
/// Does nothing for a graph that was not opened from a file. A failure is reported on standard error and gives false.
[[nodiscard]] bool SaveOpenedGraph(NodeGraphExecutor& graph);
