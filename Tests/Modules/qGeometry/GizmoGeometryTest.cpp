/*
 * Checks picking of the gizmo's cube handles and rotation rings against the functions that give
 * their size and place. Rays are aimed at points computed by those functions, so a handle or ring
 * that is sized one way and picked another fails here. Towards builds the rays, and RingAt fills
 * in the centre, scales and switches for the ring picker.
 */
#include "qGizmoGeometry.h"
#include "support/VectorMatchers.h"

#include <cmath>

using glm::vec3;

namespace
{

const vec3 kCentre(5, -3, 2);
const vec3 kCamera = kCentre + vec3(20, 30, 60); // 70 away

Ray Towards(const vec3& target, const vec3& camera = kCamera)
{
    // The direction is left unnormalised, so the picking functions have to cope with any length.
    return {camera, target - camera};
}

int RingAt(const Ray& ray, float ringScale = 1, float thicknessScale = 1, const bool* pickable = nullptr)
{
    return traceRotateGuizmoRings(ray, kCentre, ringScale, thicknessScale, pickable);
}

} // namespace

TEST(Gizmo, HandlesAreHitWhereTheyAreDrawnAtAnyDistance)
{
    for (const float zoom : {0.01f, 1.0f, 500.0f})
    {
        const vec3 camera = kCentre + (kCamera - kCentre) * zoom;
        const float offset = GizmoHandleOffset(kCentre, camera);
        const float halfSize = GizmoHandleHalfSize(kCentre, camera);
        // The offset is a tenth of the camera distance: 70 away gives 7, and zoom 500 gives 3500,
        // which divides back to 7.
        EXPECT_NEAR(offset / zoom, 7.0f, 1e-3);

        const auto handleAt = [&](const vec3& p) { return traceGuizmoCubes(Towards(p, camera), kCentre, camera); };
        for (int axis = 0; axis < kGizmoAxisCount; ++axis)
        {
            const vec3 middle = kCentre + GizmoAxisVector(axis) * offset;
            // The camera lies towards +x and +y, so a ray that passes beyond the +x and -y sides
            // cannot re-enter the cube at another depth. That makes 1.5 a certain miss.
            const vec3 toCorner = vec3(1, -1, 0) * halfSize;
            EXPECT_EQ(handleAt(middle + toCorner * 0.95f), axis);
            EXPECT_EQ(handleAt(middle + toCorner * 1.5f), kNoGizmoAxis);
        }
        EXPECT_EQ(handleAt(kCentre), kNoGizmoAxis);
    }
}

TEST(Gizmo, TheHandleInFrontHidesTheOneBehind)
{
    const vec3 x = kCentre + vec3(7, 0, 0), y = kCentre + vec3(0, 7, 0);
    // Starts beyond the x handle and runs through it towards the y handle, so both are on the ray
    // and the nearer must win.
    EXPECT_EQ(traceGuizmoCubes({x + (x - y), y - x}, kCentre, kCamera), 0);
    EXPECT_EQ(traceGuizmoCubes({y + (y - x), x - y}, kCentre, kCamera), 1);
    EXPECT_EQ(traceGuizmoCubes({x + vec3(0, 0, 5), {0, 0, -1}}, kCentre, kCamera), 0);
    EXPECT_EQ(traceGuizmoCubes({x + vec3(0, 0, 5), {0, 0, 1}}, kCentre, kCamera), kNoGizmoAxis);
}

TEST(Gizmo, RingsAreHitWhereTheyAreDrawnUnlessSwitchedOff)
{
    for (const float scale : {1.0f, 2.5f})
    {
        for (int axis = 0; axis < kGizmoAxisCount; ++axis)
        {
            const vec3 point = GizmoRingPoint(kCentre, axis, GizmoRingRadius(kCentre, kCamera, scale), 0.6f);
            EXPECT_NEAR(point[axis], kCentre[axis], 1e-5);
            EXPECT_EQ(RingAt(Towards(point), scale), axis);

            bool pickable[] = {true, true, true};
            pickable[axis] = false;
            // Only this axis is ruled out, because another ring may lie on the same ray.
            EXPECT_NE(RingAt(Towards(point), scale, 1, pickable), axis);
        }
    }
    EXPECT_EQ(RingAt(Towards(kCentre)), kNoGizmoAxis);
}

TEST(Gizmo, RingsCanBePickedEdgeOnAndFromFurtherAwayWhenThicker)
{
    const vec3 camera = kCentre + vec3(0, 0, 70);
    const float radius = GizmoRingRadius(kCentre, camera, 1);
    // The ray lies wholly in the plane of ring 1, so a plain ray and plane intersection would give
    // no point to measure from.
    EXPECT_EQ(RingAt(Towards(kCentre + vec3(radius / 2, 0, 0), camera)), 1);

    const Ray nearMiss = Towards(GizmoRingPoint(kCentre, 2, radius * 1.1f, 0.8f), camera);
    EXPECT_EQ(RingAt(nearMiss), kNoGizmoAxis);
    EXPECT_EQ(RingAt(nearMiss, 1, 3), 2);
    // The same line traced backwards, with the ring behind the origin.
    EXPECT_EQ(RingAt({nearMiss.origin, -nearMiss.direction}, 1, 3), kNoGizmoAxis);
}

TEST(Gizmo, DegenerateInputHitsNothing)
{
    for (const Ray& ray :
         {Ray{kCamera, vec3(0)}, Ray{kCamera, vec3(NAN)}, Ray{vec3(NAN), {0, 0, 1}}, Ray{kCentre, {1, 0, 0}}})
    {
        // The ray's origin doubles as the camera, so the last ray puts the camera at the centre,
        // where the distance that sizes the gizmo is zero.
        EXPECT_EQ(traceGuizmoCubes(ray, kCentre, ray.origin), kNoGizmoAxis);
        EXPECT_EQ(RingAt(ray), kNoGizmoAxis);
    }
    EXPECT_EQ(RingAt(Towards(kCentre), 0), kNoGizmoAxis);
}
