#pragma once

#include <filesystem>
#include <string>

class IUIContext;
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

/// Shows how a save went, as a toast: where the graph was saved, or why not.
void ReportGraphSave(const GraphSave& save);

/// Whether `graph` would save other than it was last opened or saved; for a graph that was neither, whether it has
/// any node or link.
[[nodiscard]] bool HasUnsavedChanges(const NodeGraphExecutor& graph);

/// Draws the question of `RequestGraphOpen` (qNodeEditor.h) while there is one, and carries out its answer. Save opens
/// the file only when the save succeeds.
void DrawOpenQuestion(IUIContext& ui, NodeGraphExecutor& graph);
