/*
 * Checks the plane helpers: two ray intersections that must agree, the basis built from a normal,
 * and the conversion of a world point to coordinates in that basis. Unusable input has a defined
 * outcome in both halves, a false result with the output untouched for intersections and the XY
 * axes for the basis.
 */
#include "qPlanes.h"
#include "support/VectorMatchers.h"

#include <cmath>

using glm::vec3;

TEST(Planes, BothIntersectionsFindTheSamePointWithTheirOwnArgumentOrder)
{
    const Ray ray{{1, 2, 10}, {2, 0, -4}};
    const vec3 point(7, 7, 2);
    // Neither the length nor the sign of the normal may matter. The plane is z = 2, so the ray
    // from z = 10 falling 4 per step meets it after 2 steps, at (5, 2, 2).
    for (const vec3& normal : {vec3(0, 0, 1), vec3(0, 0, -30), vec3(0, 0, 1e-7f)})
    {
        vec3 first(0), second(0);
        EXPECT_TRUE(IntersectWithPlane(ray.origin, ray.direction, point, normal, first));
        // Normal and point swap places between the two calls. Both are vec3, so the compiler
        // accepts a mix-up.
        EXPECT_TRUE(IntersectRayWithPlane(ray, normal, point, second));
        EXPECT_THAT(first, IsNear(vec3(5, 2, 2), 1e-5));
        EXPECT_EQ(second, first);
    }
}

TEST(Planes, AMissLeavesTheHitUntouched)
{
    const struct
    {
        const char* name;
        Ray ray;
        vec3 normal;
    } cases[] = {
        {"plane behind the ray", {{0, 0, 1}, {0, 0, 1}}, {0, 0, 1}},
        {"parallel", {{0, 0, 1}, {1, 0, 0}}, {0, 0, 1}},
        {"all but parallel", {{0, 0, 1}, {1, 0, -1e-8f}}, {0, 0, 1}},
        {"lying in the plane", {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1}},
        {"zero normal", {{0, 0, 1}, {0, 0, -1}}, {0, 0, 0}},
        {"zero direction", {{0, 0, 1}, {0, 0, 0}}, {0, 0, 1}},
        {"normal not a number", {{0, 0, 1}, {0, 0, -1}}, {NAN, 0, 1}},
        {"infinite origin", {{INFINITY, 0, 1}, {0, 0, -1}}, {0, 0, 1}},
    };
    for (const auto& [name, ray, normal] : cases)
    {
        // The planes pass through the world origin, so a hit of 9 in each coordinate can only be
        // the value set here.
        vec3 hit(9);
        EXPECT_FALSE(IntersectRayWithPlane(ray, normal, vec3(0), hit)) << name;
        EXPECT_EQ(hit, vec3(9)) << name;
    }
}

TEST(Planes, TheBasisIsOrthonormalAndRightHanded)
{
    for (const vec3& normal : {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, -5, 0), vec3(0, 0, -1), vec3(0.01f, 1, 0.02f),
                               vec3(3, -4, 12), vec3(1e-6f, 0, 1e-6f)})
    {
        SCOPED_TRACE(testing::PrintToString(normal));
        vec3 u, v;
        buildPlaneBasis(normal, u, v);
        EXPECT_NEAR(glm::length(u), 1, 1e-5);
        EXPECT_NEAR(glm::length(v), 1, 1e-5);
        // This fixes the handedness: swapping u and v would keep both lengths but point the cross
        // product the other way.
        EXPECT_THAT(glm::cross(u, v), IsNear(glm::normalize(normal), 1e-5));
    }
}

TEST(Planes, AnUnusableNormalGivesTheXYBasis)
{
    for (const vec3& normal : {vec3(0), vec3(NAN), vec3(INFINITY, 0, 0)})
    {
        vec3 u, v;
        buildPlaneBasis(normal, u, v);
        EXPECT_EQ(u, vec3(1, 0, 0));
        EXPECT_EQ(v, vec3(0, 1, 0));
    }
}

TEST(Planes, PlaneCoordinatesIgnoreTheHeightAboveThePlane)
{
    const vec3 origin(1, 2, 3), normal(1, 1, -2);
    vec3 u, v;
    buildPlaneBasis(normal, u, v);
    // Adding the normal lifts the point off the plane without changing its share along u or v, so
    // 4 and -2.5 come back.
    EXPECT_THAT(worldToUV(origin + 4.0f * u - 2.5f * v + normal, origin, u, v), IsNear(glm::vec2(4, -2.5), 1e-5));
}
