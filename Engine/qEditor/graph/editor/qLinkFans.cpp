#include "graph/editor/qLinkFans.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace
{

/// Where a curve's sideways bend from its tangents is greatest, as a share of the way along it, and where least.
const float kMostBend = (3.0f - std::numbers::sqrt3_v<float>) / 6.0f;
const float kLeastBend = 1.0f - kMostBend;

/// A bundle's curves are compared at these shares of the height that the view spans below (or above) the port.
constexpr float kHeightsCompared[] = {1.0f, 0.75f, 0.5f, 0.25f};

/// Near its start a curve runs almost level, so a bundle is never taken for unhovered there.
constexpr float kLevelStartHeights = 2.0f;

/// A curve's height goes from its start to its end as 3t² - 2t³, whatever its width; this is the t at a share.
float ShareAlong(float heightShare)
{
    return 0.5f - std::sin(std::asin(1.0f - 2.0f * heightShare) / 3.0f);
}

/// How far right of the straight line between its ends the tangents bend a curve at t.
float Bend(float t, float tangent)
{
    return 3.0f * tangent * t * (1.0f - t) * (1.0f - 2.0f * t);
}

bool Overlaps(ImVec2 min, ImVec2 max, const RectGrid::Rect& rect)
{
    return max.x >= rect.min.x && max.y >= rect.min.y && min.x <= rect.max.x && min.y <= rect.max.y;
}

/// A box of targets, measured from the port, in the direction in which they lie beyond the view.
struct Beyond
{
    float leastDepth, mostDepth; ///< From the port to the targets.
    float viewDepth;             ///< From the port to the far side of the view.
    float mouseDepth;
    float leastAcross, mostAcross; ///< From the port to the targets.
    float downward;                ///< 1 where the targets lie below the port, -1 where above.

    /// A target of the box, as its distance right of the port and its depth.
    ImVec2 FromPort(ImVec2 source, ImVec2 target) const
    {
        return {target.x - source.x, downward * (target.y - source.y)};
    }
};

std::optional<Beyond> BeyondView(ImVec2 source, ImVec2 min, ImVec2 max, const LinkFan::Frame& frame)
{
    const float leastAcross = min.x - source.x;
    const float mostAcross = max.x - source.x;
    if (min.y > frame.view.max.y && min.y > source.y)
        return Beyond{min.y - source.y,
                      max.y - source.y,
                      frame.view.max.y - source.y,
                      frame.mouse.y - source.y,
                      leastAcross,
                      mostAcross,
                      1.0f};
    if (max.y < frame.view.min.y && max.y < source.y)
        return Beyond{source.y - max.y,
                      source.y - min.y,
                      source.y - frame.view.min.y,
                      source.y - frame.mouse.y,
                      leastAcross,
                      mostAcross,
                      -1.0f};
    return std::nullopt;
}

/// The curves to the first and the last target of a box, in the fan's order, which are often its outermost ones
/// across the view. Each target is given as its distance right of the port and its depth.
struct EndCurves
{
    ImVec2 first, last;

    /// Whether at `height` the two lie within `sameWithin` of the edges of `bounds` and `solidWidth` of each other:
    /// then their strokes cover every curve between, and the picture differs by `sameWithin` at most at its edges.
    bool CoverAt(float height, const Across& bounds, const LinkFan::Frame& frame) const
    {
        const float a = CurveAcrossAt(height, first.y, first.x, frame.tangent);
        const float b = CurveAcrossAt(height, last.y, last.x, frame.tangent);
        const float least = std::min(a, b);
        const float most = std::max(a, b);
        return most - least <= frame.solidWidth && least <= bounds.least + frame.sameWithin &&
               most >= bounds.most - frame.sameWithin;
    }
};

/// How many links draw a box of curves to targets beyond the view as they look there: 1 where the curves stay within
/// `sameWithin` of each other, 2 where the end curves cover the rest, and 0 where neither holds.
int CurvesStandingFor(const Beyond& box, const EndCurves& ends, const LinkFan::Frame& frame)
{
    if (box.viewDepth <= 0.0f)
        return 0;
    int count = 1;
    for (const float share : kHeightsCompared)
    {
        const float height = box.viewDepth * share;
        const Across bounds =
            AcrossAt(height, box.leastDepth, box.mostDepth, box.leastAcross, box.mostAcross, frame.tangent);
        const float spread = bounds.most - bounds.least;
        if (spread <= frame.sameWithin)
            continue;
        if (spread > frame.solidWidth || !ends.CoverAt(height, bounds, frame))
            return 0;
        count = 2;
    }
    return count;
}

bool MayBeHovered(const Beyond& box, const LinkFan::Frame& frame, ImVec2 source)
{
    const float reach = frame.hoverReach;
    if (box.mouseDepth + reach < 0.0f)
        return false;
    if (box.mouseDepth - reach < kLevelStartHeights * reach || box.mouseDepth - reach > box.leastDepth)
        return true;
    const float top = box.mouseDepth - reach;
    const float bottom = std::min(box.mouseDepth + reach, box.leastDepth);
    Across span{INFINITY, -INFINITY};
    for (const float height : {top, (top + bottom) / 2.0f, bottom})
    {
        const Across at =
            AcrossAt(height, box.leastDepth, box.mostDepth, box.leastAcross, box.mostAcross, frame.tangent);
        span = {std::min(span.least, at.least), std::max(span.most, at.most)};
    }
    // Between the heights compared a curve moves sideways by less than the reach again.
    const float mouseAcross = frame.mouse.x - source.x;
    return mouseAcross > span.least - 2.0f * reach && mouseAcross < span.most + 2.0f * reach;
}

} // namespace

Across AcrossAt(float height, float leastDepth, float mostDepth, float leastAcross, float mostAcross, float tangent)
{
    // A curve whose tangents are level is at height h where its height share u = h / depth, and there lies
    // u * across + Bend(t(u)) right of its start; u and t grow together, and the bend has one peak and one trough.
    const float leastShare = height / mostDepth;
    const float mostShare = height / leastDepth;
    const float firstT = ShareAlong(leastShare);
    const float lastT = ShareAlong(mostShare);
    float leastBend = std::min(Bend(firstT, tangent), Bend(lastT, tangent));
    float mostBend = std::max(Bend(firstT, tangent), Bend(lastT, tangent));
    if (firstT <= kMostBend && kMostBend <= lastT)
        mostBend = Bend(kMostBend, tangent);
    if (firstT <= kLeastBend && kLeastBend <= lastT)
        leastBend = Bend(kLeastBend, tangent);
    const float straight[] = {leastShare * leastAcross, leastShare * mostAcross, mostShare * leastAcross,
                              mostShare * mostAcross};
    return {leastBend + std::ranges::min(straight), mostBend + std::ranges::max(straight)};
}

float CurveAcrossAt(float height, float depth, float across, float tangent)
{
    const float share = height / depth;
    return share * across + Bend(ShareAlong(share), tangent);
}

void LinkFan::Build(std::vector<Member> members)
{
    m_members = std::move(members);
    std::ranges::sort(m_members, [](const Member& a, const Member& b) {
        return a.target.x != b.target.x ? a.target.x < b.target.x : a.target.y < b.target.y;
    });
    m_boxes.clear();
    m_boxes.reserve(2 * m_members.size());
    if (!m_members.empty())
        BuildBox(0, m_members.size());
}

int LinkFan::BuildBox(std::size_t begin, std::size_t end)
{
    const int index = static_cast<int>(m_boxes.size());
    m_boxes.push_back({begin, end, m_members[begin].target, m_members[begin].target});
    if (end - begin == 1)
        return index;
    const std::size_t middle = begin + (end - begin) / 2;
    const int first = BuildBox(begin, middle);
    const int second = BuildBox(middle, end);
    Box& box = m_boxes[index];
    box.first = first;
    box.second = second;
    const Box& a = m_boxes[first];
    const Box& b = m_boxes[second];
    box.min = {std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
    box.max = {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)};
    return index;
}

void LinkFan::Choose(ImVec2 source, const Frame& frame, std::vector<std::size_t>& found) const
{
    if (!m_boxes.empty())
        ChooseIn(0, source, frame, found);
}

void LinkFan::ChooseIn(int index, ImVec2 source, const Frame& frame, std::vector<std::size_t>& found) const
{
    const Box& box = m_boxes[index];
    // Each curve lies inside the bounds of its control points.
    const ImVec2 min{std::min(source.x, box.min.x - frame.tangent), std::min(source.y, box.min.y)};
    const ImVec2 max{std::max(source.x + frame.tangent, box.max.x), std::max(source.y, box.max.y)};
    if (!Overlaps(min, max, frame.view))
        return;
    if (box.first < 0)
    {
        found.push_back(m_members[box.begin].link);
        return;
    }
    switch (BundleSize(box, source, frame))
    {
    case 2:
        found.push_back(m_members[box.end - 1].link);
        [[fallthrough]];
    case 1:
        found.push_back(m_members[box.begin].link);
        return;
    default:
        ChooseIn(box.first, source, frame, found);
        ChooseIn(box.second, source, frame, found);
    }
}

int LinkFan::BundleSize(const Box& box, ImVec2 source, const Frame& frame) const
{
    const std::optional<Beyond> beyond = BeyondView(source, box.min, box.max, frame);
    if (!beyond)
        return 0;
    const EndCurves ends{beyond->FromPort(source, m_members[box.begin].target),
                         beyond->FromPort(source, m_members[box.end - 1].target)};
    const int size = CurvesStandingFor(*beyond, ends, frame);
    return size == 0 || MayBeHovered(*beyond, frame, source) ? 0 : size;
}
