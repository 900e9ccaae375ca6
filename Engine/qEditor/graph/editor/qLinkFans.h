#pragma once

#include "graph/editor/qRectGrid.h"

#include <imgui.h>

#include <cstddef>
#include <vector>

// Many links from one output port (one variable read by every call) all start wherever the port is. Where their
// targets lie far beyond the view, what the view shows of them is a bundle of nearly the same curves, and a frame
// that drew each one would cost as much as the whole graph. A fan keeps its links sorted by where their targets are,
// in a tree of boxes, so that a frame finds the bundles whose curves stay within a pixel of each other
// across the view and strokes one link of each. A bundle a little wider, whose curves all lie between two of them that
// are closer than the solid middle of a stroke, is stroked as those two: the strokes of the ones between are covered.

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
        float solidWidth; ///< Of the opaque middle of a stroke: two curves this close leave no gap between them.
    };

    /// Sorts `members` into a tree. Their order does not matter.
    void Build(std::vector<Member> members);

    /// Adds to `found` the links to draw from a port at `source`: every link whose curve may reach the view, except
    /// that of a bundle of links to targets beyond the view, none of whose curves can pass near the mouse, only one is
    /// added where their curves stay within `frame.sameWithin` of each other over the view, and only the two outermost
    /// where those two lie within `frame.sameWithin` of the bundle's edges and within `frame.solidWidth` of each
    /// other.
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
    /// How many of the box's links stand for all of them: 0 when each has to be looked at, else 1 or 2.
    int BundleSize(const Box& box, ImVec2 source, const Frame& frame) const;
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

/// Where the one curve to a target `depth` below the port and `across` to the right lies right of its start, `height`
/// below the start, for 0 <= `height` <= `depth`.
float CurveAcrossAt(float height, float depth, float across, float tangent);
