/*
 * Paints nodes and acts on the mouse over them in one pass. DrawNodes hands the nodes to visit to
 * DrawNode, which either drops a node on its rectangle alone or computes one layout that drawing,
 * port hits and dragging share. Ports are handled before the body, because a link drag begun there
 * has to stop the same press from moving the node. Who holds a press is settled through the
 * graph's selectedNodeId and isDraggingLink and the nodes' isDragging flags.
 */
#include "graph/editor/qNodeDrawing.h"

#include "graph/editor/qGraphEditing.h"
#include "graph/editor/qNodeLayout.h"
#include "graph/editor/qNodesInView.h"
#include "graph/editor/qValueField.h"
#include "graph/qGraph.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qNodeSupport.h"
#include "ui/qUIScopes.h"

#include <cmath>

namespace
{

// Packed in ImGui's default order, alpha in the top byte, then blue, green and red: 0xFFDC6432 is
// an opaque red 50, green 100, blue 220.
constexpr ImU32 kBodyColor = 0xC81E1E1E;
constexpr ImU32 kVec3BodyColor = 0xFFDC6432;
constexpr ImU32 kVec2BodyColor = 0xFFD2961E;
constexpr ImU32 kOutlineColor = 0xFFC8C8C8;
constexpr ImU32 kTitleColor = 0xD2FFFFFF;
constexpr ImU32 kLabelColor = 0xE6C8C8C8;
constexpr ImU32 kExecDiscColor = 0xFF282828;
const ImVec4 kSelectionColor{0.6f, 1.0f, 0.0f, 0.9f};
const ImVec4 kFieldColor{0.15f, 0.15f, 0.15f, 1.0f};
constexpr float kVariableAlpha = 0.3f;

constexpr float kRounding = 6.0f;
constexpr float kVariableRounding = 20.0f;
constexpr float kSelectionThickness = 2.5f;
constexpr float kTitleHeight = 28.0f;
constexpr float kFieldInset = 0.2f;     ///< Of the node's width, on either side.
const ImVec2 kFieldPadding{1.0f, 3.0f}; ///< Tight, or a vector's three boxes would have no room for digits.

constexpr float kLabelRaise = -6.0f;
constexpr float kExecRadius = 12.0f;
constexpr float kArrowTail = 7.0f;
constexpr int kExecSegments = 16;
constexpr float kDataRadius = 10.5f;
constexpr int kDataSegments = 20;
// Compared with squared distances, which spares a root per port. The root itself, about 17.3,
// widens the node's rectangle in DrawNode, so both must describe the same reach.
constexpr float kPortReachSquared = 300.0f;
const float kPortReach = std::sqrt(kPortReachSquared);

/// How far ports and their labels may stick out of a node.
constexpr float kOverhang = 200.0f;

/// A node as it lies on the screen in this frame.
struct PlacedNode
{
    Node& node;
    NodeLayout layout;
    // Taken before the mouse is handled, so a node that is dragged in this frame is drawn at its
    // new position in the next.
    ImVec2 min;

    ImVec2 Max() const { return min + ImVec2(layout.width, layout.height); }
};

bool LooksLikeVariable(const Node& node)
{
    return node.IsVariable() || node.PropertyIs(NodeProperty::kKind, NodeKind::kVariableGet);
}

// The node's type property decides, then the type of its first output, then kAuto if it has no
// outputs. The alpha of the chosen colour is replaced, so the constants above need none of their
// own.
ImU32 VariableColor(const Node& node)
{
    const std::string_view outputType = node.outputs.empty() ? ValueType::kAuto : node.OutputType(node.outputs[0].name);
    const std::string type(node.PropertyOr(NodeProperty::kType, outputType));
    const ImU32 opaque = type == ValueType::kVec3   ? kVec3BodyColor
                         : type == ValueType::kVec2 ? kVec2BodyColor
                                                    : GetPortColor(type, false);
    ImVec4 color = g_UIContext->ColorConvertU32ToFloat4(opaque);
    color.w = kVariableAlpha;
    return g_UIContext->ColorConvertFloat4ToU32(color);
}

void DrawBody(ImDrawList& drawList, const PlacedNode& placed, bool isMarked)
{
    const Node& node = placed.node;
    const bool isVariable = LooksLikeVariable(node);
    const float rounding = isVariable ? kVariableRounding : kRounding;
    drawList.AddRectFilled(placed.min, placed.Max(), isVariable ? VariableColor(node) : kBodyColor, rounding);
    drawList.AddRect(placed.min, placed.Max(), kOutlineColor, rounding);

    // Half of the room left over on each axis centres the name: a node 132 wide with text of 60 by
    // 14 gets an inset of (36, 7).
    const ImVec2 titleInset = (ImVec2(placed.layout.width, kTitleHeight) - MeasureText(node.name, ui_Font)) / 2.0f;
    // ImGui takes a null font with size 0 as its current font and size.
    drawList.AddText(ui_Font, ui_Font ? ui_Font->FontSize : 0.0f, placed.min + titleInset, kTitleColor,
                     node.name.c_str());

    if (isMarked)
    {
        drawList.AddRect(placed.min, placed.Max(), g_UIContext->ColorConvertFloat4ToU32(kSelectionColor), rounding,
                         ImDrawFlags_None, kSelectionThickness);
    }
}

/// The constant that a setter assigns while nothing is linked to its value.
void DrawSetterField(const PlacedNode& placed)
{
    IUIContext& ui = *g_UIContext;
    Node& node = placed.node;
    const ScopedID id(ui, std::to_string(node.id));
    StyleScope style(ui);
    style.Color(ImGuiCol_FrameBg, kFieldColor)
        .Var(ImGuiStyleVar_FramePadding, kFieldPadding)
        .Var(ImGuiStyleVar_ItemInnerSpacing, kFieldPadding);
    ui.SetCursorScreenPos(placed.min + ImVec2(placed.layout.width * kFieldInset, placed.layout.height / 2.0f));
    ui.SetNextItemWidth(placed.layout.width * (1.0f - 2.0f * kFieldInset));

    const std::string type(node.InputType(PortName::kValue));
    std::string text = node.get_property(NodeProperty::kDefaultValue);
    if (!EditValueText("##val_input_" + std::to_string(node.id), type, text, type == ValueType::kVec2 ? 2 : 3))
        return;
    // A number field that has been emptied is not stored, so the node keeps its last number. Other
    // types may be stored empty.
    if (text.empty() && (type == ValueType::kInt || type == ValueType::kFloat))
        return;
    node.set_property(NodeProperty::kDefaultValue, text);
    node.set_property(NodeProperty::kValue, text);
}

void DrawPort(ImDrawList& drawList, const PortLayout& port, ImVec2 center, bool isOutput)
{
    if (!port.label.empty())
    {
        // Labels grow into the node from either edge. An output's is shifted by its own width as
        // well, so that its right end stays at the inset.
        const float x = isOutput ? -kPortLabelInset - MeasureText(port.label, ui_Font).x : kPortLabelInset;
        drawList.AddText(ui_Font, ui_Font ? ui_Font->FontSize : 0.0f, center + ImVec2(x, kLabelRaise), kLabelColor,
                         port.label.c_str());
    }

    // An output counts by the start of its name, since the layout gives the execution type by name
    // to kThen0 alone and a node may have further ones.
    const bool hasExecName = isOutput ? port.name.starts_with(PortName::kThen) : port.name == PortName::kExec;
    if (!hasExecName && port.type != ValueType::kExec)
    {
        drawList.AddCircleFilled(center, kDataRadius, GetPortColor(port.type, false), kDataSegments);
        return;
    }
    const float outward = isOutput ? 1.0f : -1.0f;
    drawList.AddCircleFilled(center, kExecRadius, kExecDiscColor, kExecSegments);
    drawList.AddTriangleFilled(center + ImVec2(-outward * kArrowTail, -kExecRadius),
                               center + ImVec2(-outward * kArrowTail, kExecRadius),
                               center + ImVec2(outward * kExecRadius, 0.0f), IM_COL32_WHITE);
}

/// A press that is meant for the canvas, not for a field, a popup or a window in front of it.
bool IsCanvasClicked()
{
    IUIContext& ui = *g_UIContext;
    return ui.IsMouseClicked(ImGuiMouseButton_Left) && ui.IsWindowHovered() && !ui.IsAnyItemActive();
}

void HandlePorts(NodeGraphExecutor& graph, const PlacedNode& placed, ImVec2 mouse)
{
    const auto isUnderMouse = [&](const PortLayout& port) {
        return LengthSqr(mouse, placed.min + port.offset) < kPortReachSquared;
    };
    for (const PortLayout& output : placed.layout.outputs)
    {
        // Links start at outputs, on the press, and end at inputs, on the release.
        if (isUnderMouse(output) && IsCanvasClicked())
            BeginLinkDrag(graph, placed.node.id, output.name);
    }
    for (const PortLayout& input : placed.layout.inputs)
    {
        // The drag is still on at this point in the frame of the release: DrawCanvas ends it only
        // after the nodes have been visited.
        if (graph.isDraggingLink && isUnderMouse(input) && g_UIContext->IsMouseReleased(ImGuiMouseButton_Left))
            DropLink(graph, placed.node, input);
    }
}

void HandleSelectionAndDrag(NodeGraphExecutor& graph, const PlacedNode& placed, ImVec2 origin, ImVec2 mouse)
{
    IUIContext& ui = *g_UIContext;
    Node& node = placed.node;
    // The middle button pans the canvas. A drag in progress is suspended, not ended, while it is
    // held.
    if (ui.IsMouseDown(ImGuiMouseButton_Middle))
        return;

    if (IsCanvasClicked() && ui.IsMouseHoveringRect(placed.min, placed.Max()))
    {
        // With overlapping nodes each one under the press runs this in turn, and the last visited
        // keeps the selection. An earlier one has not moved, as its position comes out unchanged
        // at this mouse point, and loses isDragging in the next frame because its id no longer
        // matches.
        graph.selectedNodeId = node.id;
        node.isDragging = true;
        // Where in the node it was grabbed. Grabbed at (30, 10) from its corner, a node whose
        // mouse is now at (150, 110) gets its corner at (120, 100) on the screen, from which the
        // origin is then taken off.
        node.dragOffset = mouse - placed.min;
    }

    // One press can land on a port and on several nodes. It drags the link, or else the top node, which is selected.
    if (!ui.IsMouseDown(ImGuiMouseButton_Left) || graph.isDraggingLink || node.id != graph.selectedNodeId)
        node.isDragging = false;
    if (node.isDragging)
        node.position = mouse - origin - node.dragOffset;
}

} // namespace

void DrawNode(NodeGraphExecutor& graph, ImDrawList* drawList, Node& node, const ImVec2& origin, ImVec2 mouse)
{
    // Most nodes of a large graph are out of view and away from the mouse; their rectangle is enough to leave them.
    const ImVec2 min = origin + node.position;
    const ImVec2 max = min + NodeSize(node, ui_Font);
    // Ports sit on the node's edges, so a press may hit one from up to kPortReach outside the
    // rectangle.
    const bool isNearMouse = mouse.x > min.x - kPortReach && mouse.y > min.y - kPortReach &&
                             mouse.x < max.x + kPortReach && mouse.y < max.y + kPortReach;
    // A dragged node is visited wherever it is, or a fast mouse could leave it behind with
    // isDragging still set.
    if (!isNearMouse && !node.isDragging && !IsInView(*drawList, min, max, kOverhang))
        return;

    const PlacedNode placed{node, ComputeNodeLayout(node, ui_Font), min};
    // Tested again, because the node may have come this far only for the mouse or for a drag.
    if (IsInView(*drawList, placed.min, placed.Max(), kOverhang))
    {
        DrawBody(*drawList, placed, node.id == graph.selectedNodeId && *Var::uiEditorMode);
        if (node.IsVariableSetter() && !graph.links.FirstInto(node.id, PortName::kValue))
            DrawSetterField(placed);
        for (const PortLayout& output : placed.layout.outputs)
            DrawPort(*drawList, output, placed.min + output.offset, true);
        for (const PortLayout& input : placed.layout.inputs)
            DrawPort(*drawList, input, placed.min + input.offset, false);
    }
    HandlePorts(graph, placed, mouse);
    HandleSelectionAndDrag(graph, placed, origin, mouse);
}

// The order matters: a later node is painted over an earlier one and is also the later to claim a
// press, so the one selected is the one seen on top.
void DrawNodes(NodeGraphExecutor& graph, ImDrawList* drawList, const ImVec2& origin, ImVec2 mouse)
{
    for (const std::size_t position : NodesToVisit(graph, *drawList, origin, mouse, kOverhang, kPortReach))
        DrawNode(graph, drawList, graph.nodes[position], origin, mouse);
}
