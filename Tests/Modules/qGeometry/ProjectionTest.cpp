/*
 * Checks that WorldToScreen and ScreenToRay agree on one screen convention, with pixels counted
 * from the top left, and that they undo each other for perspective and orthographic projections.
 * Points at or behind the camera and matrices without an inverse have defined results too.
 */
#include "qProjection.h"
#include "support/VectorMatchers.h"

#include <glm/gtc/matrix_transform.hpp>

using glm::vec2;
using glm::vec3;
using meshGeometry::ScreenToRay;
using meshGeometry::WorldToScreen;

namespace
{

const vec2 kDisplay(800, 400);
// With 90 degrees and an aspect of 2, the view at distance d reaches d up and 2d sideways. From z
// = 10 the corner at z = 0 is therefore (-20, 10).
const glm::mat4 kPerspective = glm::perspective(glm::radians(90.0f), 2.0f, 0.01f, 10000.0f);
const glm::mat4 kViewFromZ = glm::lookAt(vec3(0, 0, 10), vec3(0), vec3(0, 1, 0));

} // namespace

TEST(Projection, TheScreenStartsAtTheTopLeft)
{
    EXPECT_THAT(WorldToScreen({0, 0, 0}, kViewFromZ, kPerspective, kDisplay), IsNear(vec2(400, 200), 1e-3));
    EXPECT_THAT(WorldToScreen({-20, 10, 0}, kViewFromZ, kPerspective, kDisplay), IsNear(vec2(0, 0), 1e-3));
    EXPECT_THAT(WorldToScreen({5, -2.5, 5}, kViewFromZ, kPerspective, kDisplay), IsNear(vec2(600, 300), 1e-3));
}

TEST(Projection, APointBesideOrBehindTheCameraLandsOffScreenOnItsOwnSide)
{
    // At z = 10 the point has no depth and a perspective divide would be by zero. At z = 20 it is
    // behind the camera, where a plain divide would mirror it to the opposite side.
    for (const float z : {10.0f, 20.0f})
    {
        const vec2 screen = WorldToScreen({1, 1, z}, kViewFromZ, kPerspective, kDisplay);
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
        EXPECT_GT(screen.x, kDisplay.x);
        EXPECT_LT(screen.y, 0);
    }
}

TEST(Projection, TheRayThroughAPointsPixelPassesThroughThePoint)
{
    const vec3 eye(30, 20, -40), point(3, -7, 5);
    const glm::mat4 view = glm::lookAt(eye, vec3(1, 2, 3), vec3(0, 1, 0));
    for (const glm::mat4& projection : {kPerspective, glm::ortho(-20.0f, 20.0f, -10.0f, 10.0f, 0.1f, 500.0f)})
    {
        const Ray ray = ScreenToRay(WorldToScreen(point, view, projection, kDisplay), view, projection, kDisplay);
        // Stepping by the plain distance reaches the point only if the direction has unit length.
        EXPECT_THAT(ray.origin + ray.direction * glm::distance(ray.origin, point), IsNear(point, 1e-3));
    }
    // The tolerance is far below the near distance of 0.01, so the origin has to be the eye and
    // not a point on the near plane.
    EXPECT_THAT(ScreenToRay({10, 20}, view, kPerspective, kDisplay).origin, IsNear(eye, 1e-4));
}

TEST(Projection, AMinimisedDisplayOrAFlatMatrixGivesARayWithoutDirection)
{
    // A zero direction is the agreed sign of no ray, which the picking and plane tests expect to
    // hit nothing.
    EXPECT_EQ(ScreenToRay({1, 1}, kViewFromZ, kPerspective, vec2(0)).direction, vec3(0));
    EXPECT_EQ(ScreenToRay({1, 1}, glm::mat4(0), kPerspective, kDisplay).direction, vec3(0));
}
