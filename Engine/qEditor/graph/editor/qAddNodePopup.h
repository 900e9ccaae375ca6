#pragma once

struct NodeGraphExecutor;

/// The contents of the add-node popup: a search field over the built-in nodes, variables, functions and templates.
/// Choosing an entry adds its node at `g_addNodePosition` and closes the popup.
void DrawAddNodeEntries(NodeGraphExecutor& graph);

/// Empties the search and gives it the keyboard, for a popup that is opening: what was looked for last time is seldom
/// what is wanted now, and what is typed next is.
void StartAddNodeSearch();
