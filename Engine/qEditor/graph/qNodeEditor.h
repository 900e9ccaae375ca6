#pragma once

#include <string>

struct NodeGraphExecutor;

/// Draws one frame of the "Node Editor" window for `graph`, unless it is not `visible`, and, in either case, the
/// question whether to save the changes of `graph` before another graph is opened.
void DrawNodeEditor(NodeGraphExecutor& graph, bool visible);

/// Replaces `g_editorGraph` with the graph file or graph script at `path` and makes that the file to save to.
/// A file that cannot be read completely is reported, and leaves the nodes built so far.
void OpenGraphFile(const std::string& path);

/// Opens the file at `path` into `g_editorGraph` at once when no change would be lost; otherwise the node editor
/// asks first whether to save the changes, to discard them, or to open nothing.
void RequestGraphOpen(const std::string& path);
