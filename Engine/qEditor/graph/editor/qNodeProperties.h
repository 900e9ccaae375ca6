#pragma once

struct NodeGraphExecutor;

/// The node editor's side panel, which creates variables and edits the selected node. It fills the current window from
/// the cursor to the bottom-right corner.
void DrawNodeProperties(NodeGraphExecutor& graph);
