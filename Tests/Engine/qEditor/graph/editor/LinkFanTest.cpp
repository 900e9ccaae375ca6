#include "graph/editor/qLinkFans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace
{

constexpr float kTangent = 40.0f;

/// Where a curve from (0, 0) to `target` with level tangents lies across at `height`, found by walking along it.
float WalkedAcrossAt(ImVec2 target, float height)
{
    constexpr int kSteps = 20000;
    for (int step = 1; step <= kSteps; ++step)
    {
        const float t = static_cast<float>(step) / kSteps;
        const float u = 1.0f - t;
        const float y = target.y * t * t * (3.0f - 2.0f * t);
        if (y >= height)
            return 3 * u * u * t * kTangent + 3 * u * t * t * (target.x - kTangent) + t * t * t * target.x;
    }
    return target.x;
}

/// The least distance from `point` to the curve from `source` to `target`, walked in small steps.
float WalkedDistance(ImVec2 source, ImVec2 target, ImVec2 point)
{
    constexpr int kSteps = 4000;
    float least = INFINITY;
    for (int step = 0; step <= kSteps; ++step)
    {
        const float t = static_cast<float>(step) / kSteps;
        const float u = 1.0f - t;
        const float x = u * u * u * source.x + 3 * u * u * t * (source.x + kTangent) +
                        3 * u * t * t * (target.x - kTangent) + t * t * t * target.x;
        const float y = source.y + (target.y - source.y) * t * t * (3.0f - 2.0f * t);
        least = std::min(least, std::hypot(x - point.x, y - point.y));
    }
    return least;
}

TEST(LinkFan, TheBoundsAtAHeightHoldEveryCurveToABoxOfTargets)
{
    struct Case
    {
        float leastDepth, mostDepth, leastAcross, mostAcross;
    };
    // Far and near, narrow and wide, left and right of the port, with the bend's peak inside.
    const Case cases[] = {{100000, 100300, -120, 510},
                          {900, 960, 0, 0},
                          {2000, 9000, -600, -300},
                          {850, 4000, 50, 700},
                          {1000, 1000, -40, 40}};
    for (const Case& box : cases)
        for (const float share : {0.05f, 0.3f, 0.7f, 0.95f})
        {
            const float height = box.leastDepth * share;
            const Across bounds =
                AcrossAt(height, box.leastDepth, box.mostDepth, box.leastAcross, box.mostAcross, kTangent);
            for (const float depth : {box.leastDepth, (box.leastDepth + box.mostDepth) / 2.0f, box.mostDepth})
                for (const float across : {box.leastAcross, box.mostAcross})
                {
                    const float x = WalkedAcrossAt({across, depth}, height);
                    EXPECT_GE(x, bounds.least - 0.05f) << box.leastDepth << " " << share;
                    EXPECT_LE(x, bounds.most + 0.05f) << box.leastDepth << " " << share;
                    EXPECT_NEAR(CurveAcrossAt(height, depth, across, kTangent), x, 0.05f);
                }
        }
}

/// A frame over a view 1200 by 800, with the mouse at `mouse`.
LinkFan::Frame FrameOf(ImVec2 mouse, float solidWidth)
{
    return {{{0, 0}, {1200, 800}}, mouse, {}, 10.0f, kTangent, 0.5f, solidWidth};
}

/// Whether at `height` below the port every target's curve is covered by the strokes of the chosen ones, to within
/// `frame.sameWithin`: it lies near one, or between two that lie within `frame.solidWidth` of each other.
::testing::AssertionResult ChosenCover(const std::vector<LinkFan::Member>& members,
                                       const std::vector<std::size_t>& found, ImVec2 port, float height,
                                       const LinkFan::Frame& frame)
{
    const auto across = [&](ImVec2 target) {
        return CurveAcrossAt(height, target.y - port.y, target.x - port.x, frame.tangent);
    };
    std::vector<float> chosen;
    for (const std::size_t link : found)
        chosen.push_back(across(members[link].target));
    std::ranges::sort(chosen);
    for (const LinkFan::Member& member : members)
    {
        const float x = across(member.target);
        const auto after = std::ranges::lower_bound(chosen, x - frame.sameWithin);
        const auto before = std::ranges::upper_bound(chosen, x + frame.sameWithin);
        if (after == chosen.end() || before == chosen.begin())
            return ::testing::AssertionFailure() << "nothing chosen beside " << x << " at " << height;
        if (*after <= x + frame.sameWithin || *(before - 1) >= x - frame.sameWithin)
            continue;
        if (*after - *(before - 1) > frame.solidWidth)
            return ::testing::AssertionFailure()
                   << x << " lies in a gap from " << *(before - 1) << " to " << *after << " at " << height;
    }
    return ::testing::AssertionSuccess();
}

class Fan : public testing::Test
{
protected:
    /// A column of targets from 2,000 to 32,000 below the port, far beyond a view 800 high.
    Fan()
    {
        for (std::size_t i = 0; i < kCount; ++i)
            members.push_back({i, {300.0f, 2000.0f + 30.0f * static_cast<float>(i)}});
        fan.Build(members);
    }

    std::vector<std::size_t> Choose(ImVec2 source, ImVec2 mouse, float solidWidth = 0.0f) const
    {
        std::vector<std::size_t> found;
        fan.Choose(source, FrameOf(mouse, solidWidth), found);
        return found;
    }

    static constexpr std::size_t kCount = 1000;
    std::vector<LinkFan::Member> members;
    LinkFan fan;
};

TEST_F(Fan, CurvesThatStayTogetherAcrossTheViewAreDrawnAsFewUnlessTheMouseIsOnThem)
{
    const ImVec2 port{100, 50};
    const std::size_t bundled = Choose(port, {1000, 700}).size();
    EXPECT_GT(bundled, 0u);
    EXPECT_LT(bundled, kCount / 5);

    // At 400 below the port every curve lies between 8 and 35 right of it.
    const std::size_t underMouse = Choose(port, port + ImVec2(20, 400)).size();
    EXPECT_GT(underMouse, 2 * bundled);
}

TEST_F(Fan, EveryCurveThatPassesNearTheMouseIsChosenWhereTwoCurvesMayStandForMore)
{
    const ImVec2 port{100, 50};
    for (const ImVec2 mouse : {port + ImVec2(20, 400), port + ImVec2(30, 700), port + ImVec2(12, 150)})
    {
        const std::vector<std::size_t> found = Choose(port, mouse, 4.0f);
        std::size_t near = 0;
        for (std::size_t i = 0; i < kCount; ++i)
            if (WalkedDistance(port, members[i].target, mouse) < 10.0f)
            {
                ++near;
                EXPECT_NE(std::ranges::find(found, i), found.end()) << i << " near " << mouse.x << ", " << mouse.y;
            }
        EXPECT_GT(near, 0u);
    }
}

TEST_F(Fan, CurvesCloserThanTheStrokeIsSolidAreDrawnAsTheOutermostTwo)
{
    const ImVec2 port{100, 50};
    const ImVec2 farFromCurves{1000, 700};
    const std::size_t bundled = Choose(port, farFromCurves).size();
    const std::vector<std::size_t> found = Choose(port, farFromCurves, 4.0f);
    EXPECT_LT(found.size(), bundled * 3 / 4);
    for (const float height : {100.0f, 375.0f, 550.0f, 750.0f})
        EXPECT_TRUE(ChosenCover(members, found, port, height, FrameOf(farFromCurves, 4.0f)));
}

TEST_F(Fan, NoLinkIsChosenWhoseCurvesCannotReachTheView)
{
    EXPECT_TRUE(Choose({100, 900}, {}).empty()) << "From below the view, going down";
    EXPECT_TRUE(Choose({-2000, 900}, {}).empty()) << "From below the view and left of it";
}

TEST(LinkFanCover, CurvesBetweenTwoChosenOnesCloserThanTheStrokeIsSolidAreCovered)
{
    const ImVec2 port{100, 50};
    const ImVec2 farFromCurves{1100, 700};
    // A cloud of targets far beyond the view, in which an order across does not follow the curves' order; and four
    // targets whose first and last across lie between the other two across the view.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(250.0f, 330.0f);
    std::uniform_real_distribution<float> depth(3000.0f, 60000.0f);
    std::vector<LinkFan::Member> cloud;
    for (std::size_t i = 0; i < 3000; ++i)
        cloud.push_back({i, {across(random), depth(random)}});
    const std::vector<LinkFan::Member> endsInside{
        {0, {300.0f, 21050.0f}}, {1, {300.1f, 18550.0f}}, {2, {300.2f, 24050.0f}}, {3, {300.3f, 21050.0f}}};

    for (const std::vector<LinkFan::Member>& members : {cloud, endsInside})
    {
        LinkFan fan;
        fan.Build(members);
        std::vector<std::size_t> single;
        fan.Choose(port, FrameOf(farFromCurves, 0.0f), single);
        for (const float solidWidth : {2.0f, 4.0f})
        {
            const LinkFan::Frame frame = FrameOf(farFromCurves, solidWidth);
            std::vector<std::size_t> found;
            fan.Choose(port, frame, found);
            EXPECT_LE(found.size(), single.size()) << solidWidth;
            for (int tenth = 1; tenth <= 10; ++tenth)
            {
                const float height = (800.0f - port.y) * static_cast<float>(tenth) / 10.0f;
                EXPECT_TRUE(ChosenCover(members, found, port, height, frame)) << solidWidth << " of " << members.size();
            }
        }
    }
}

} // namespace
