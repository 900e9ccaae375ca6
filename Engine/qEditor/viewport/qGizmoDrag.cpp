/*
 * Turns a cursor ray into picks and drags of gizmo handles and rings. A pick meets the ray with
 * one plane per axis and keeps the axis with the smallest gap. A drag meets the same kind of plane
 * again in each frame and returns only the change since the last hit, which the caller stores. So
 * the caller must set that stored point or direction at the click, before the first `SlideHandle`
 * or `TurnRing`.
 */
#include "viewport/qGizmoDrag.h"

#include "qPlanes.h"
#include "qVectorMath.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace
{

/// An axis whose sine to the view direction is below this leaves only rounding noise to build its plane from.
constexpr float kLeastSineToView = 1e-4f;

std::optional<glm::vec3> HitPlane(const Ray& ray, const glm::vec3& point, const glm::vec3& normal)
{
    glm::vec3 hit;
    if (IntersectRayWithPlane(ray, normal, point, hit) && AllFinite(hit))
        return hit;
    return std::nullopt;
}

/// The axis with the least `gap` below `limit`, among those for which `hit` gives a point.
template <typename Hit, typename Gap>
GizmoHit Closest(std::span<const glm::vec3> axes, float limit, Hit hit, Gap gap)
{
    GizmoHit closest;
    for (int i = 0; i < std::ssize(axes); ++i)
    {
        const std::optional<glm::vec3> point = hit(axes[i]);
        if (point && gap(axes[i], *point) < limit)
        {
            // Lowering the limit to the accepted gap makes the strict test above refuse a later
            // axis with an equal gap. With limit 2 and gaps 1.5, 0.8 and 0.8, axis 1 wins.
            limit = gap(axes[i], *point);
            closest = {i, *point};
        }
    }
    return closest;
}

} // namespace

std::optional<glm::vec3> HitAxisPlane(const Ray& ray, const glm::vec3& forward, const glm::vec3& center,
                                      const glm::vec3& axis)
{
    // Taking away the part of `forward` that lies along the axis leaves a normal perpendicular to
    // the axis, whose length is the sine of the angle between the two. Forward (0, 0, 1) and axis
    // (0.6, 0, 0.8) give (-0.48, 0, 0.36), of length 0.6.
    const glm::vec3 normal = forward - axis * glm::dot(axis, forward);
    // A zero axis needs its own test: its normal is `forward` itself, which is long enough to pass
    // the second one.
    if (axis == glm::vec3(0.0f) || glm::length(normal) < kLeastSineToView)
        return std::nullopt;
    return HitPlane(ray, center, normal);
}

GizmoHit ClosestHandle(const Ray& ray, const glm::vec3& forward, const glm::vec3& center,
                       std::span<const glm::vec3> axes, float length, float pickRadius)
{
    const auto hit = [&](const glm::vec3& axis) { return HitAxisPlane(ray, forward, center, axis); };
    const auto gap = [&](const glm::vec3& axis, const glm::vec3& point) {
        // The clamp measures to a segment and not to an endless line: with length 2, a point 3
        // along the axis has a gap of 1.
        return glm::distance(center + axis * glm::clamp(glm::dot(point - center, axis), -length, length), point);
    };
    return Closest(axes, pickRadius, hit, gap);
}

GizmoHit ClosestRing(const Ray& ray, const glm::vec3& center, std::span<const glm::vec3> axes, float radius,
                     float tolerance)
{
    const auto hit = [&](const glm::vec3& axis) { return HitPlane(ray, center, axis); };
    const auto gap = [&](const glm::vec3&, const glm::vec3& point) {
        // Inside and outside count alike: for radius 3, hits at 2.5 and 3.5 from the centre both
        // have a gap of 0.5.
        return std::abs(glm::distance(point, center) - radius);
    };
    return Closest(axes, tolerance, hit, gap);
}

float SlideHandle(const Ray& ray, const glm::vec3& forward, const glm::vec3& center, const glm::vec3& axis,
                  glm::vec3& lastHit)
{
    const std::optional<glm::vec3> hit = HitAxisPlane(ray, forward, center, axis);
    if (!hit)
        return 0.0f;
    const float distance = glm::dot(*hit - lastHit, axis);
    // Not reached on a miss, so the old point stays and the next hit returns the whole distance
    // moved since then.
    lastHit = *hit;
    return std::isfinite(distance) ? distance : 0.0f;
}

glm::vec3 RingDirection(const glm::vec3& center, const glm::vec3& point)
{
    return DirectionOf(point - center).value_or(glm::vec3(0.0f));
}

float TurnRing(const Ray& ray, const glm::vec3& center, const glm::vec3& axis, glm::vec3& lastDirection)
{
    const std::optional<glm::vec3> hit = HitPlane(ray, center, axis);
    const std::optional<glm::vec3> direction = hit ? DirectionOf(*hit - center) : std::nullopt;
    if (!direction)
        return 0.0f;

    // Not the arc cosine of the dot product: its rounding error would keep turning a ring that is held still.
    const float sine = glm::dot(glm::cross(lastDirection, *direction), axis);
    // The sign follows the right-hand rule about `axis`: from +X to +Y about +Z the sine is 1 and
    // the cosine 0, a turn of a quarter circle. With no last direction, as after a click on the
    // centre, this frame only stores one.
    const float radians = DirectionOf(lastDirection) ? std::atan2(sine, glm::dot(lastDirection, *direction)) : 0.0f;
    lastDirection = *direction;
    return radians;
}

void TurnAxes(float radians, glm::vec3 axis, glm::vec3& first, glm::vec3& second, glm::vec3& third)
{
    const glm::quat turn = glm::angleAxis(radians, axis);
    // Normalizing after each turn keeps rounding errors from adding up over a long drag.
    first = DirectionOf(turn * first).value_or(first);
    second = DirectionOf(turn * second).value_or(second);
    // The cross product makes the three right-handed, so the order of the arguments matters: X and
    // Y give Z.
    third = DirectionOf(glm::cross(first, second)).value_or(third);
}

std::vector<glm::vec3> CirclePoints(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius)
{
    std::vector<glm::vec3> points;
    points.reserve(kCircleSegments + 1);
    // The last step repeats the first point, up to rounding, so a polyline through the points
    // closes without a closing flag.
    for (int i = 0; i <= kCircleSegments; ++i)
    {
        const float angle = glm::two_pi<float>() * float(i) / kCircleSegments;
        points.push_back(center + (u * std::cos(angle) + v * std::sin(angle)) * radius);
    }
    return points;
}

std::vector<glm::vec3> CirclePoints(const glm::vec3& center, const glm::vec3& axis, float radius)
{
    glm::vec3 u, v;
    buildPlaneBasis(axis, u, v);
    return CirclePoints(center, u, v, radius);
}
