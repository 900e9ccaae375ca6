#pragma once

#include <string>

struct NodeGraphExecutor;

/// Fills `graph` from a file on disk: a graph file replaces its nodes and links, a graph script adds to them. The
/// file runs in a Lua state of its own, with the methods of `BindLoaderApi`.
///
/// False when the file fails to run, with Lua's message, which names the file and line, in `problem`; or when it is of
/// neither kind, such as a new script that defines no `BuildGraph` yet, with `problem` left empty. Nothing is reported.
/// An error inside `BuildGraph` is thrown as `lua::Error` and leaves what was built before it.
bool LoadScript(NodeGraphExecutor& graph, const std::string& path, std::string& problem);
