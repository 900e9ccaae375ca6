/*
 * Checks the vector commands on numbers outside their range, and the debug shapes that are found
 * again by their id.
 */
#include "qDebugDraw.h"
#include "qTimeSystem.h"
#include "qVectorCommands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr Vec3 kOnes{1, 1, 1};

TEST(VectorCommands, WorkComponentByComponent)
{
    EXPECT_EQ(ReverseClampVec3({-1, 0.5f, 2}, {}, kOnes), (Vec3{1, 0.5f, 0}));
    // With a range of 0 to 1 the value runs up and back: 1.25 gives 0.75, 2.25 gives 0.25 and -0.5
    // gives 0.5.
    EXPECT_EQ(PingPongVec3({1.25f, 2.25f, -0.5f}, {}, kOnes), (Vec3{0.75f, 0.25f, 0.5f}));
    // An empty range, an infinite value and a reversed range each give the minimum.
    EXPECT_EQ(PingPongVec3({5, INFINITY, 5}, kOnes, {1, 2, 0}), kOnes);
    EXPECT_EQ(Vec3_ConditionalSet({1, 2, 3}, {0, 7, 0}), (Vec3{1, 7, 3}));
}

TEST(DebugShapes, AreChangedByIdAndRefuseWhatIsNotFinite)
{
    Debug_DrawCube_ID({1, 2, 3}, kOnes, 1, kOnes, "shape");
    EXPECT_FALSE(Debug_SetRadiusByID("shape", 2));
    // The sphere takes the id over from the cube, which has no radius to set.
    Debug_DrawSphere_ID({4, 5, 6}, 1, 1, kOnes, "shape");
    EXPECT_TRUE(Debug_SetRadiusByID("shape", 2));

    EXPECT_FALSE(Debug_SetPositionByID("shape", 0, NAN, 0));
    Debug_DrawArrow_ID({}, {INFINITY, 0, 0}, kOnes, 1, kOnes, "shape");
    EXPECT_EQ(Debug_GetPositionYByID("shape"), 5);

    Debug_RemoveByID("shape");
    EXPECT_FALSE(Debug_SetAlphaByID("shape", 1));
    EXPECT_EQ(Debug_GetPositionZByID("shape"), 0);
}

TEST(DebugShapes, MoveWithTheFrameClockEvenWhenAskedEveryFrame)
{
    constexpr float kSeconds = 1000.0f;
    TimeSystem::Init();
    DebugTest({}, "marker");
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_TRUE(Debug_InterpolatePositionByID("marker", 2 * kSeconds, 0, 0, kSeconds));
        TimeSystem::Update();
    }
    // Going 2000 units in 1000 seconds is 2 per second. A motion that restarted with each request
    // would fall behind that.
    EXPECT_FLOAT_EQ(Debug_GetPositionXByID("marker"), static_cast<float>(2 * TimeSystem::Time()));
}

} // namespace
