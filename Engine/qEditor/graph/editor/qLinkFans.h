#pragma once

#include "graph/editor/qRectGrid.h"

#include <imgui.h>

#include <cstddef>
#include <vector>

// Many links from one output port (one variable read by every call) all start wherever the port is. Where their
// targets lie far beyond the view, what the view shows of them is a bundle of nearly the same curves, and a frame
// that drew each one would cost as much as the whole graph. A fan keeps its links sorted by where their targets are,
// in a tree of boxes, so that a frame finds the bundles whose curves stay within a pixel of each other
// across the view and strokes one link of each.

/// The links leaving one output port, and a tree over their targets.
class LinkFan
{
public:
    struct Member
    {
        std::size_t link; ///< Its position in the graph's link list.
        ImVec2 target;    ///< The canvas position of the port it enters.
    };

    /// What a frame needs to choose from a fan, in canvas units.
    struct Frame
    {
        RectGrid::Rect view; ///< Grown by what a curve may reach beyond its control points.
        ImVec2 mouse;
        ImVec2 screenCorner; ///< Where a link from a missing port starts.
        float hoverReach;    ///< How near the mouse a curve must pass to be hovered.
        float tangent;    ///< How far a curve's middle control points lie to the right of its start, left of its end.
        float sameWithin; ///< Curves that stay this close across the view look the same.
    };

    /// Sorts `members` into a tree. Their order does not matter.
    void Build(std::vector<Member> members);

    /// Adds to `found` the links to draw from a port at `source`: every link whose curve may reach the view, except
    /// that of a bundle whose curves stay within `frame.sameWithin` of each other over the view and none of which
    /// can pass near the mouse, only one is added.
    /// Precondition: `Build` has been called.
    void Choose(ImVec2 source, const Frame& frame, std::vector<std::size_t>& found) const;

    std::size_t Size() const { return m_members.size(); }

private:
    struct Box
    {
        std::size_t begin, end; ///< Members [begin, end) lie in it.
        ImVec2 min, max;        ///< Of their targets.
        int first = -1;         ///< Its halves, first and second, or -1 for a single member.
        int second = -1;
    };

    int BuildBox(std::size_t begin, std::size_t end);
    void ChooseIn(int box, ImVec2 source, const Frame& frame, std::vector<std::size_t>& found) const;

    std::vector<Member> m_members;
    std::vector<Box> m_boxes;
};

/// The least and the most a curve from a port at height 0 to a target `depth` below it (at least 1 unit) and `across`
/// to the right may lie right of its start, `height` below the start, for every target in a box of those; the
/// middle control points lie `tangent` right of the start and left of the end. For 0 <= `height` <= the least
/// depth. Exposed for its test.
struct Across
{
    float least, most;
};
Across AcrossAt(float height, float leastDepth, float mostDepth, float leastAcross, float mostAcross, float tangent);
