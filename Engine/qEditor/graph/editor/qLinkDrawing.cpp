/*
 * Draws the links as cubic Bezier curves and removes the one under the mouse on a middle click.
 * LinksToVisit narrows the links down to candidates; each becomes a Curve between its two ports,
 * is skipped when out of view, tested against the mouse and stroked. The same Curve, ending at the
 * mouse, shows a link that is still being dragged.
 */
#include "graph/editor/qNodeDrawing.h"
#include "graph/editor/qNodeLayout.h"
#include "graph/editor/qNodesInView.h"
#include "graph/qGraph.h"
#include "qEditorGlobals.h"
#include "qNodeSupport.h"
#include "ui/IUIContext.h"

#include <algorithm>
#include <optional>

namespace
{

const ImVec2 kTangent{40.0f, 0.0f};
constexpr float kHoverDistance = 10.0f;
constexpr float kHoverBrightness = 1.3f;
constexpr float kThickness = 5.0f;
/// Anti-aliasing blends a stroke's edges into what lies below over about this width in all.
constexpr float kBlendedEdges = 1.0f;
constexpr float kHoverThickness = 10.0f;
constexpr float kDraggedThickness = 2.0f;

/// One cubic Bezier curve by its four control points. It lies inside their bounds.
struct CubicPiece
{
    ImVec2 p0, p1, p2, p3;

    ImVec2 Min() const { return {std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y})}; }
    ImVec2 Max() const { return {std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y})}; }
};

/// Leaves `from` and enters `to` heading right.
struct Curve
{
    ImVec2 from;
    ImVec2 to;

    // From (0, 0) to (200, 100) the control points are (0, 0), (40, 0), (160, 100) and (200, 100).
    CubicPiece Piece() const { return {from, from + kTangent, to - kTangent, to}; }

    bool IsNear(ImVec2 point) const
    {
        // The curve lies inside the bounds of its control points, so a point farther out than that is not near it.
        const CubicPiece piece = Piece();
        // Widened by the hover distance, the bounds of a curve from (0, 0) to (200, 100) span -10
        // to 210 and -10 to 110. A mouse at (100, 130) is turned away here, without the costlier
        // distance.
        const ImVec2 min = piece.Min() - ImVec2(kHoverDistance, kHoverDistance);
        const ImVec2 max = piece.Max() + ImVec2(kHoverDistance, kHoverDistance);
        if (point.x < min.x || point.y < min.y || point.x > max.x || point.y > max.y)
            return false;
        return BezierDistance(from, from + kTangent, to - kTangent, to, point) < kHoverDistance;
    }

    bool IsVisibleIn(const ImDrawList& drawList) const
    {
        // The box holds only the two ends, but a curve whose target lies to the left bulges past
        // them by up to the tangent. The margin of 40 + 10 = 50 covers that and the hover
        // distance.
        return IsInView(drawList, {std::min(from.x, to.x), std::min(from.y, to.y)},
                        {std::max(from.x, to.x), std::max(from.y, to.y)}, kTangent.x + kHoverDistance);
    }

    void Stroke(ImDrawList& drawList, ImU32 color, float thickness) const
    {
        drawList.AddBezierCubic(from, from + kTangent, to - kTangent, to, color, thickness);
    }
};

ImU32 LinkColor(const Node& source, const Link& link, bool isHovered)
{
    // An output port without a recorded type gets the colour of a variant.
    const std::string* type = source.FindPinProperty(PinProperty::kOutputType, link.fromPort);
    const ImU32 color = GetPortColor(type ? *type : ValueType::kVariant, false);
    if (!isHovered)
        return color;

    // Packing the colour caps its channels.
    const ImVec4 c = g_UIContext->ColorConvertU32ToFloat4(color);
    // Only the colour channels are brightened, 0.6 to 0.78 for example; the alpha stays as it was.
    return g_UIContext->ColorConvertFloat4ToU32(
        {c.x * kHoverBrightness, c.y * kHoverBrightness, c.z * kHoverBrightness, c.w});
}

} // namespace

void DrawLinks(NodeGraphExecutor& graph, ImDrawList* drawList, const ImVec2& origin)
{
    IUIContext& ui = *g_UIContext;
    // False while another window or a popup covers the canvas, so links beneath it neither light
    // up nor get removed.
    const bool isMouseOnCanvas = ui.IsWindowHovered();
    std::optional<std::size_t> hovered;

    // Built from the constants that the curves below are drawn and tested with, so the choice of
    // links agrees with the drawing. The last value, 5 - 1 = 4, is the width of a stroke without
    // its blended edges.
    const LinkReach reach{kTangent.x + kHoverDistance, kHoverDistance, kTangent.x, kThickness - kBlendedEdges};
    for (const std::size_t position : LinksToVisit(graph, *drawList, origin, ui.GetMousePos(), reach))
    {
        const Link& link = graph.links[position];
        const Node* source = graph.GetNodeById(link.fromNodeId);
        const Node* target = graph.GetNodeById(link.toNodeId);
        // The source is dereferenced for the colour below, so a link that lacks either node is
        // passed over.
        if (!source || !target)
            continue;
        const Curve curve{GetPortScreenPos(graph, link.fromNodeId, link.fromPort, true, origin),
                          GetPortScreenPos(graph, link.toNodeId, link.toPort, false, origin)};
        if (!curve.IsVisibleIn(*drawList))
            continue;

        const bool isHovered = isMouseOnCanvas && curve.IsNear(ui.GetMousePos());
        // Where several curves are near the mouse, each lights up but the last one visited is
        // kept, which is also drawn on top.
        if (isHovered)
            hovered = position;
        curve.Stroke(*drawList, LinkColor(*source, link, isHovered), isHovered ? kHoverThickness : kThickness);
    }

    // Waits until the loop is done, because the loop still looks links up by position, and
    // removing one inside it would change the list being walked.
    if (hovered && ui.IsMouseClicked(ImGuiMouseButton_Middle))
        graph.links.RemoveAt(*hovered);
}

void DrawDraggedLink(const NodeGraphExecutor& graph, ImDrawList* drawList, const ImVec2& origin, ImVec2 mouse)
{
    if (!graph.isDraggingLink || graph.linkDragNodeId == kNoNode)
        return;
    // The dragged end is always the input side, so the curve leaves the output port and reaches
    // the mouse heading right.
    const Curve curve{GetPortScreenPos(graph, graph.linkDragNodeId, graph.linkDragPort, true, origin), mouse};
    curve.Stroke(*drawList, kGuideColor, kDraggedThickness);
}
