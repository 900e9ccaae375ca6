#pragma once

#include <string>

struct Node;
struct NodeGraphExecutor;
struct NodeTemplateMetadata;
struct PortLayout;

// What the node editor does to a graph, apart from how it is shown.

void BeginLinkDrag(NodeGraphExecutor& graph, int nodeId, const std::string& outputName);
void EndLinkDrag(NodeGraphExecutor& graph);

/// Ends the drag on an input of `target`, and makes the link if the types agree. A "variant" input takes on the type
/// of its source.
void DropLink(NodeGraphExecutor& graph, Node& target, const PortLayout& input);

/// Removes the selected node and its links. A variable declared since start-up goes too, from the registry and from
/// the variables file, unless another node refers to it.
void DeleteSelectedNode(NodeGraphExecutor& graph);

/// Adds the template's node at `g_addNodePosition`. A template that fails to load adds nothing.
void AddTemplateNode(NodeGraphExecutor& graph, const NodeTemplateMetadata& nodeTemplate);

/// Gives a variable node, and its local variable, a new value, by the lenient reading of `AssignFromText`. A text that
/// gives no value of the variable's type only reaches the node, and the result is false: a number is often no number
/// yet while it is being typed, so the caller shows why rather than reporting it.
[[nodiscard]] bool SetVariableNodeValue(Node& node, const std::string& text);
