#pragma once

#include <string>

struct NodeGraphExecutor;

/// Draws one frame of the "Node Editor" window for `graph`, or nothing unless `visible`.
void DrawNodeEditor(NodeGraphExecutor& graph, bool visible);

/// Replaces `g_editorGraph` with the graph file or graph script at `path` and makes that the file to save to.
/// A file that cannot be read completely is reported, and leaves the nodes built so far.
void OpenGraphFile(const std::string& path);
