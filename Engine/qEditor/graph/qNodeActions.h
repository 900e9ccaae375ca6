#pragma once

#include "graph/qGraph.h"

#include <array>
#include <string_view>

/// The output ports along which execution leaves a node, in order. Unused entries are empty.
using NextPorts = std::array<std::string_view, 2>;

/// Does the work of one node, without following any link. Throws when the node cannot read a number that it needs.
/// `node` may be gone afterwards, since a function call can change the graph.
NextPorts RunNode(NodeGraphExecutor& graph, Node& node, VisitedNodes& visited);

/// `RunNode` for a node of type `NodeType::Behavior`.
NextPorts RunBehaviorNode(NodeGraphExecutor& graph, Node& node, VisitedNodes& visited);

/// Whether a Timer, DelayInterp or MoveTo node is under way.
bool IsActive(const Node& node);
void SetActive(Node& node, bool active);

/// Takes `seconds` off the time that a Timer has left. False, with the Timer stopped, when that uses it up.
bool CountDownTimer(Node& timer, float remaining, float seconds);

/// Puts a DelayInterp node back to its start.
void RewindDelay(Node& delay, bool active);

/// Records where a MoveTo node has got to.
void SetMoveValue(NodeGraphExecutor& graph, Node& move, float value);
