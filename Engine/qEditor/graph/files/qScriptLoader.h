#pragma once

#include <string>

struct NodeGraphExecutor;

/// Fills `graph` from a file on disk: a graph file replaces its nodes and links, a graph script adds to them. The
/// file runs in a Lua state of its own, with the methods of `BindLoaderApi`.
///
/// False, after a message, when the file fails to run or is of neither kind. An error inside `BuildGraph` is thrown as
/// `lua::Error` and leaves what was built before it.
bool LoadScript(NodeGraphExecutor& graph, const std::string& path);
