#include "qGizmoGeometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{

/// The gizmo is measured in units that grow with its distance from the camera.
constexpr float kUnitPerDistance = 0.005f;

constexpr float kHandleOffsetUnits = 20.0f;
constexpr float kHandleHalfSizeUnits = 2.0f;
constexpr float kRingRadiusUnits = 28.0f;
constexpr float kRingReachUnits = 1.5f;

constexpr int kRingSegments = 64;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float GizmoUnit(const glm::vec3& centre, const glm::vec3& cameraPosition)
{
    return glm::distance(centre, cameraPosition) * kUnitPerDistance;
}

/// The ray with a unit direction; nothing for one that has no direction or is not finite.
std::optional<Ray> Normalized(const Ray& ray)
{
    const float length = glm::length(ray.direction);
    if (!std::isnormal(length) || !std::isfinite(glm::length(ray.origin)))
        return std::nullopt;
    return Ray{ray.origin, ray.direction / length};
}

/// How far the ray travels before it enters an axis-aligned cube; infinity when it never does.
float DistanceToCube(const Ray& ray, const glm::vec3& middle, float halfSize)
{
    float enter = 0.0f;
    float leave = kInfinity;
    for (int axis = 0; axis < kGizmoAxisCount; ++axis)
    {
        const float offset = middle[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0.0f)
        {
            if (std::abs(offset) > halfSize)
                return kInfinity;
            continue;
        }
        const float slack = halfSize / std::abs(speed);
        enter = std::max(enter, offset / speed - slack);
        leave = std::min(leave, offset / speed + slack);
    }
    return enter <= leave ? enter : kInfinity;
}

/// How near a unit ray passes to a line segment; infinity when the segment is behind it.
float GapToSegment(const Ray& ray, const glm::vec3& from, const glm::vec3& to)
{
    const auto acrossRay = [&](const glm::vec3& v) { return v - ray.direction * glm::dot(v, ray.direction); };
    const glm::vec3 start = acrossRay(from - ray.origin);
    const glm::vec3 span = acrossRay(to - from);
    const float spanSquared = glm::dot(span, span);
    const float share = spanSquared > 0.0f ? std::clamp(-glm::dot(start, span) / spanSquared, 0.0f, 1.0f) : 0.0f;

    const bool ahead = glm::dot(glm::mix(from, to, share) - ray.origin, ray.direction) > 0.0f;
    return ahead ? glm::length(start + span * share) : kInfinity;
}

/// Measured to the ring's outline rather than within its plane, so that a ring seen edge-on can still be picked.
float GapToRing(const Ray& ray, const glm::vec3& centre, int axis, float radius)
{
    float gap = kInfinity;
    glm::vec3 from = GizmoRingPoint(centre, axis, radius, 0.0f);
    for (int i = 1; i <= kRingSegments; ++i)
    {
        const glm::vec3 to = GizmoRingPoint(centre, axis, radius, glm::two_pi<float>() * float(i) / kRingSegments);
        gap = std::min(gap, GapToSegment(ray, from, to));
        from = to;
    }
    return gap;
}

/// The axis that `measure` gives the least value below `limit`; the first one on a tie.
template <typename Measure>
int NearestAxis(float limit, Measure measure)
{
    int nearest = kNoGizmoAxis;
    for (int axis = 0; axis < kGizmoAxisCount; ++axis)
    {
        if (const float value = measure(axis); value < limit)
        {
            limit = value;
            nearest = axis;
        }
    }
    return nearest;
}

} // namespace

glm::vec3 GizmoAxisVector(int axis)
{
    glm::vec3 vector(0.0f);
    vector[axis >= 0 && axis < kGizmoAxisCount ? axis : 0] = 1.0f;
    return vector;
}

float GizmoHandleOffset(const glm::vec3& centre, const glm::vec3& cameraPosition)
{
    return GizmoUnit(centre, cameraPosition) * kHandleOffsetUnits;
}

float GizmoHandleHalfSize(const glm::vec3& centre, const glm::vec3& cameraPosition)
{
    return GizmoUnit(centre, cameraPosition) * kHandleHalfSizeUnits;
}

float GizmoRingRadius(const glm::vec3& centre, const glm::vec3& cameraPosition, float ringScale)
{
    return GizmoUnit(centre, cameraPosition) * kRingRadiusUnits * ringScale;
}

glm::vec3 GizmoRingPoint(const glm::vec3& centre, int axis, float radius, float angle)
{
    const glm::vec3 u = GizmoAxisVector((axis + 1) % kGizmoAxisCount);
    const glm::vec3 v = GizmoAxisVector((axis + 2) % kGizmoAxisCount);
    return centre + (u * std::cos(angle) + v * std::sin(angle)) * radius;
}

int traceGuizmoCubes(const Ray& ray, const glm::vec3& centre, const glm::vec3& cameraPosition)
{
    const std::optional<Ray> unitRay = Normalized(ray);
    const float halfSize = GizmoHandleHalfSize(centre, cameraPosition);
    if (!unitRay || !std::isnormal(halfSize))
        return kNoGizmoAxis;

    const float offset = GizmoHandleOffset(centre, cameraPosition);
    return NearestAxis(kInfinity, [&](int axis) {
        return DistanceToCube(*unitRay, centre + GizmoAxisVector(axis) * offset, halfSize);
    });
}

int traceRotateGuizmoRings(const Ray& ray, const glm::vec3& centre, float ringScale, float thicknessScale,
                           const bool* pickable)
{
    const std::optional<Ray> unitRay = Normalized(ray);
    const float radius = GizmoRingRadius(centre, ray.origin, ringScale);
    if (!unitRay || !std::isnormal(radius))
        return kNoGizmoAxis;

    const float reach = GizmoUnit(centre, ray.origin) * kRingReachUnits * thicknessScale;
    return NearestAxis(reach, [&](int axis) {
        return !pickable || pickable[axis] ? GapToRing(*unitRay, centre, axis, radius) : kInfinity;
    });
}
