#pragma once

#include <imgui.h>

#include <cstddef>
#include <span>

struct Node;
struct NodeGraphExecutor;

// A frame of the node editor visits only what lies near the view, found in a grid over the canvas that is built once
// for each state of a graph's node and link lists (and of the UI font) and kept up to date as nodes move.
//
// The grid remembers each rectangle it holds, and every node it hands out is checked against where it is now, so a
// node that has moved away, grown or shrunk is put right as soon as its old place is looked at. What the grid cannot
// see is a node that moves into view without being handed out, so every way a node of a shown graph moves or changes
// size has to be one of these:
// - dragging, which only moves the selected node; the selected node and every node still being dragged are handed
//   out in every frame, wherever they are;
// - renaming in the properties panel, which only renames the selected node;
// - adding, removing, loading or renumbering nodes, which changes the node list's `NodeList::Stamp` and so builds the
//   grid again; scripts reach the editor's graph only while they build it on opening a file, after its nodes have been
//   cleared, and ports are only ever given to a node as it is made.
// Code that moves another node of a shown graph by writing its `position` has to call `ForgetWhereNodesAre` after.
//
// The links of a port that many links leave are kept apart from the grid, as a fan (`LinkFan`), which is sorted again
// whenever one of its nodes is found at a new place in the same way.

/// The positions in `graph.nodes`, in increasing order, of every node that `DrawNode` can draw or let the mouse act on
/// in this frame: each node within `margin` of the draw list's view or within `reach` of the mouse, the selected node
/// and the nodes being dragged, and perhaps a few more. `origin` is the screen position of the canvas point (0, 0).
/// Valid until the next call.
std::span<const std::size_t> NodesToVisit(const NodeGraphExecutor& graph, const ImDrawList& drawList, ImVec2 origin,
                                          ImVec2 mouse, float margin, float reach);

/// How far from its control points a link's curve reaches, and how its stroke covers, in pixels.
struct LinkReach
{
    float margin;     ///< Beyond the bounds of its control points, its stroke and the mouse's reach included.
    float hover;      ///< Of the mouse, for the link to be hovered.
    float tangent;    ///< Its middle control points, right of its start and left of its end.
    float solidWidth; ///< Of the opaque middle of its stroke, inside the edges that are blended away.
};

/// The positions in `graph.links`, in increasing order, of every link whose nodes both exist and whose curve can
/// come within `reach.margin` of the view, with every link that has an end on a port its node lacks, and perhaps a
/// few more; but of many links leaving one port towards targets beyond the view, none of which comes within
/// `reach.hover` of the mouse, only one where their curves stay within a pixel of each other across the view, and
/// only the two outermost where those cover the others with strokes `reach.solidWidth` wide.
/// Takes in where the nodes handed out by `NodesToVisit` are now. Valid until the next call.
std::span<const std::size_t> LinksToVisit(const NodeGraphExecutor& graph, const ImDrawList& drawList, ImVec2 origin,
                                          ImVec2 mouse, const LinkReach& reach);

/// The first node named "Entry", or null.
const Node* FirstEntryNode(const NodeGraphExecutor& graph);

/// Makes the next frame build its grid again, for code that has moved nodes of a shown graph by hand.
void ForgetWhereNodesAre();
