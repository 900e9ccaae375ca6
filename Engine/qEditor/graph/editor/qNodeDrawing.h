#pragma once

#include <imgui.h>

struct Node;
struct NodeGraphExecutor;

// These draw into the current window. `origin` is the screen position of the canvas point (0, 0).

/// The colour of what only guides the user, such as the link being dragged.
inline constexpr ImU32 kGuideColor = IM_COL32(255, 255, 0, 255);

/// Draws a node and handles the mouse on it: selecting, moving, and starting or dropping a link.
void DrawNode(NodeGraphExecutor& graph, ImDrawList* drawList, Node& node, const ImVec2& origin, ImVec2 mouse);

/// `DrawNode` for every node, in order, that is in view or that the mouse may act on; see `NodesToVisit`.
void DrawNodes(NodeGraphExecutor& graph, ImDrawList* drawList, const ImVec2& origin, ImVec2 mouse);

/// Draws every link whose nodes exist, and deletes the one under the mouse on a middle click.
void DrawLinks(NodeGraphExecutor& graph, ImDrawList* drawList, const ImVec2& origin);

/// Draws the link that is being dragged, if any, from its port to the mouse.
void DrawDraggedLink(const NodeGraphExecutor& graph, ImDrawList* drawList, const ImVec2& origin, ImVec2 mouse);

/// Whether a rectangle, grown by `margin`, reaches into what the draw list shows.
inline bool IsInView(const ImDrawList& drawList, ImVec2 min, ImVec2 max, float margin)
{
    const ImVec2 viewMin = drawList.GetClipRectMin();
    const ImVec2 viewMax = drawList.GetClipRectMax();
    return max.x + margin > viewMin.x && max.y + margin > viewMin.y && min.x - margin < viewMax.x &&
           min.y - margin < viewMax.y;
}
