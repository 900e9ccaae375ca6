#pragma once

#include <filesystem>
#include <string>

struct NodeGraphExecutor;

/// What a save of the editor's graph did.
struct GraphSave
{
    std::filesystem::path graphFile; ///< The graph file written, or the one that was to be.
    std::string problem;             ///< Why nothing was saved; empty when the graph was saved.

    explicit operator bool() const { return problem.empty(); }
};

/// Saves the graph under the name in its Script Name field, where "a.lua" and "a.graph.lua" both name the graph "a":
/// as the graph file "F/a.graph.lua" and the script "F/script/a.lua". F is the folder of the opened file, or
/// "../scripts/graphs" when none is open.
///
/// The opened file's own name saves over it: once both files are written, "F/a.lua" is deleted, as the runner might
/// find it in place of the new script; and when the opened file was not read completely, each of the three that
/// exists is first copied to a ".bak" file. Any other name writes a new pair, which becomes the opened file, and
/// leaves every other file alone; it is refused when a graph or script of that name is there already. So is a name
/// that is empty or holds a path separator or "..". A failure is also reported on standard error.
[[nodiscard]] GraphSave SaveGraphUnderScriptName(NodeGraphExecutor& graph);
