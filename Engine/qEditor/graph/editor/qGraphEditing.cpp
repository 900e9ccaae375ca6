/*
 * Carries out the node editor's changes to a graph: link drags, deletion, template nodes and
 * variable values. A drag lives in three fields of the graph, set by BeginLinkDrag and cleared by
 * EndLinkDrag, which DropLink calls whether or not it made a link. Deleting a node and setting a
 * value also reach into `g_graphRuntime`, where the local variables are held.
 */
#include "graph/editor/qGraphEditing.h"

#include "graph/editor/qNodeLayout.h"
#include "graph/files/qNodeTemplate.h"
#include "graph/qGraph.h"
#include "graph/qVariablesFile.h"
#include "qNodeSupport.h"
#include "qVariableText.h"

#include <algorithm>

namespace
{

bool CanLink(std::string_view sourceType, std::string_view targetType)
{
    // The rule is one-sided for variants: an input of that type takes any output, but a variant
    // output fits only a variant or auto input.
    return sourceType == targetType || sourceType == ValueType::kAuto || targetType == ValueType::kAuto ||
           targetType == ValueType::kVariant;
}

bool IsReferredTo(const NodeGraphExecutor& graph, const Node& variable)
{
    return std::ranges::any_of(graph.nodes, [&](const Node& other) {
        // Any property whose value equals the name counts as a reference. The node itself is left
        // out, as its own properties may hold the name.
        return &other != &variable && std::ranges::count(other.properties | std::views::values, variable.name) > 0;
    });
}

} // namespace

void BeginLinkDrag(NodeGraphExecutor& graph, int nodeId, const std::string& outputName)
{
    graph.isDraggingLink = true;
    graph.linkDragNodeId = nodeId;
    graph.linkDragPort = outputName;
}

void EndLinkDrag(NodeGraphExecutor& graph)
{
    graph.isDraggingLink = false;
    graph.linkDragNodeId = kNoNode;
    graph.linkDragPort.clear();
}

void DropLink(NodeGraphExecutor& graph, Node& target, const PortLayout& input)
{
    const Node* source = graph.GetNodeById(graph.linkDragNodeId);
    const std::string sourceType(source ? source->OutputType(graph.linkDragPort) : ValueType::kAuto);
    if (CanLink(sourceType, input.type))
    {
        graph.CreateLink(graph.linkDragNodeId, graph.linkDragPort, target.id, input.name);
        // An auto source tells nothing about the type, so the input keeps what it had.
        if (input.type == ValueType::kVariant && sourceType != ValueType::kAuto)
            target.SetPinProperty(PinProperty::kInputType, input.name, sourceType);
    }
    EndLinkDrag(graph);
}

void DeleteSelectedNode(NodeGraphExecutor& graph)
{
    const int id = std::exchange(graph.selectedNodeId, kNoNode);
    const Node* node = graph.GetNodeById(id);
    // This cleanup reads the node's name, so it must come before the node is removed.
    if (node && node->IsVariable() && g_graphRuntime.localVarNames.contains(node->name) && !IsReferredTo(graph, *node))
    {
        g_graphRuntime.localVarNames.erase(node->name);
        g_graphRuntime.variables.UnregisterVariable(node->name);
        RemoveVariableFromFile(node->name, graph.graphFilePath);
    }
    graph.nodes.Remove(id);
    graph.links.RemoveTouching(id);
}

void AddTemplateNode(NodeGraphExecutor& graph, const NodeTemplateMetadata& nodeTemplate)
{
    Node node;
    if (!LoadTemplateFromLua(nodeTemplate.path, node))
        return;
    node.position = g_addNodePosition;
    Node& added = graph.nodes.push_back(std::move(node));
    // A fresh id keeps the node apart from those already there, even when one template is added
    // twice.
    graph.nodes.ChangeId(added, graph.TakeNextNodeId());
}

bool SetVariableNodeValue(Node& node, const std::string& text)
{
    node.set_property(NodeProperty::kValue, text);
    const RegisteredVar* variable = g_graphRuntime.variables.GetLocalVariable(node.name);
    // Without a local variable of that name nothing can refuse the text, so the result is true.
    return !variable || TraitsOf(variable->type).readLenient(*variable, text);
}
