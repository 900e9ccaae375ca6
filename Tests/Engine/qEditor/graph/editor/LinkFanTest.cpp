#include "graph/editor/qLinkFans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kTangent = 40.0f;

/// Where a curve from (0, 0) to `target` with level tangents lies across at `height`, found by walking along it.
float CurveAcrossAt(ImVec2 target, float height)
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
                    const float x = CurveAcrossAt({across, depth}, height);
                    EXPECT_GE(x, bounds.least - 0.05f) << box.leastDepth << " " << share;
                    EXPECT_LE(x, bounds.most + 0.05f) << box.leastDepth << " " << share;
                }
        }
}

class Fan : public testing::Test
{
protected:
    /// A column of targets from 2,000 to 32,000 below the port, far beyond a view 800 high.
    Fan()
    {
        std::vector<LinkFan::Member> members;
        for (std::size_t i = 0; i < kCount; ++i)
            members.push_back({i, {300.0f, 2000.0f + 30.0f * static_cast<float>(i)}});
        fan.Build(members);
    }

    std::vector<std::size_t> Choose(ImVec2 source, ImVec2 mouse) const
    {
        const LinkFan::Frame frame{{{0, 0}, {1200, 800}}, mouse, {}, 10.0f, kTangent, 0.5f};
        std::vector<std::size_t> found;
        fan.Choose(source, frame, found);
        return found;
    }

    static constexpr std::size_t kCount = 1000;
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

TEST_F(Fan, NoLinkIsChosenWhoseCurvesCannotReachTheView)
{
    EXPECT_TRUE(Choose({100, 900}, {}).empty()) << "From below the view, going down";
    EXPECT_TRUE(Choose({-2000, 900}, {}).empty()) << "From below the view and left of it";
}

} // namespace
