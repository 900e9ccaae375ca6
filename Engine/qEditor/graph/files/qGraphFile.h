#pragma once

#include "qLuaState.h"

#include <string>

struct NodeGraphExecutor;

// A graph file ("*.graph.lua") is the full record of a graph: a Lua chunk that fills `graph.nodes` and `graph.links`.

inline constexpr char kGraphGlobal[] = "graph";

/// The text of the graph file of `graph`. Two graphs that save the same are the same to the user.
std::string GraphFileText(const NodeGraphExecutor& graph);

/// Writes `graph` as a graph file. A failure is reported on standard error, keeps the old file, says why in `reason`
/// and returns false.
bool SaveGraphToLua(const NodeGraphExecutor& graph, const std::string& path, std::string* reason = nullptr);

/// Replaces the nodes and links of `graph` with those of a graph file; a field that is missing takes its default.
/// False, with `graph` unchanged, when the file leaves no `graph` table or fails to run, which is reported.
bool LoadGraphFromLua(NodeGraphExecutor& graph, const std::string& path);

/// A Lua state for a file that is only being opened: it cannot start programs or write files.
lua::State MakeOpeningState();
