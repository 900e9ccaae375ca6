#pragma once

#include "graph/qGraph.h"

// A pass runs one node and everything that execution links reach from it, depth first and in link order. The
// functions it calls may change the graph, but whoever starts the pass must keep the graph alive until it returns.

/// Runs the first node with that id, if there is one, and all that follows from it.
///
/// A node in `visited` does not run again, unless it is a behaviour node: that does, without its inputs, as long as
/// it is not being reached from itself. Throws when a node cannot read a number that it needs.
void ExecuteNode(NodeGraphExecutor& graph, int nodeId, VisitedNodes& visited);

/// `ExecuteNode` that does not throw: a failure ends the pass, is reported on standard error and gives false.
bool RunPass(NodeGraphExecutor& graph, int nodeId, VisitedNodes& visited);

/// The same with a visited set of its own.
bool RunPass(NodeGraphExecutor& graph, int nodeId);

/// `RunPass` for a node that a Timer, DelayInterp or MoveTo fires. The timed node counts as having run in the pass, so
/// what it leads to is reached by execution as behind any other node; and a pass that leads back to it starts it again.
bool RunPassFiredBy(NodeGraphExecutor& graph, int timedNodeId, int nodeId, VisitedNodes& visited);

/// Runs every Entry node, in node order, all with one visited set. A failure ends that Entry's pass only: the others
/// still run. False when any of them failed.
bool RunEntryNodes(NodeGraphExecutor& graph);

/// For a `catch (...)` block: writes the exception being handled to standard error as "[Lua] Exception: " and its text.
void ReportCurrentException();
