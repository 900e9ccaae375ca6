#pragma once

#include "qGizmoGeometry.h"
#include "qRay.h"

#include <optional>
#include <span>
#include <vector>

// The geometry that the placement, text and cross-section gizmos share. Axes have unit length; a zero axis stands for
// one that takes no part and is never hit. No result is ever NaN.

/// A handle or a ring, and the point at which the cursor ray met its plane.
struct GizmoHit
{
    int axis = kNoGizmoAxis;
    glm::vec3 point{0.0f};
};

/// Where `ray` meets the plane that holds `axis` and faces a camera looking along `forward`. Nothing when it misses,
/// or when the camera looks straight along the axis.
std::optional<glm::vec3> HitAxisPlane(const Ray& ray, const glm::vec3& forward, const glm::vec3& center,
                                      const glm::vec3& axis);

/// The nearest of the handles, each reaching `length` to both sides of `center`, that `ray` passes within
/// `pickRadius`; the first on a tie.
GizmoHit ClosestHandle(const Ray& ray, const glm::vec3& forward, const glm::vec3& center,
                       std::span<const glm::vec3> axes, float length, float pickRadius);

/// The nearest of the rings around `axes` whose plane `ray` meets within `tolerance` of the ring; the first on a tie.
GizmoHit ClosestRing(const Ray& ray, const glm::vec3& center, std::span<const glm::vec3> axes, float radius,
                     float tolerance);

/// How far along `axis` the cursor has moved since `lastHit`, which is then updated. 0 when the ray misses.
float SlideHandle(const Ray& ray, const glm::vec3& forward, const glm::vec3& center, const glm::vec3& axis,
                  glm::vec3& lastHit);

/// The unit direction from `center` to a point in a ring's plane; zero for the centre itself.
glm::vec3 RingDirection(const glm::vec3& center, const glm::vec3& point);

/// By how many radians about `axis` the cursor has turned since `lastDirection`, which is then updated. 0 when the ray
/// misses.
float TurnRing(const Ray& ray, const glm::vec3& center, const glm::vec3& axis, glm::vec3& lastDirection);

/// Turns `first` and `second` about `axis` and makes `third` perpendicular to both again.
void TurnAxes(float radians, glm::vec3 axis, glm::vec3& first, glm::vec3& second, glm::vec3& third);

/// Every circle of a gizmo is cut into this many segments.
inline constexpr int kCircleSegments = 64;

/// `kCircleSegments` + 1 points on a circle, from `u` towards `v` and back to the start.
std::vector<glm::vec3> CirclePoints(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius);

/// The same for the circle around `axis`.
std::vector<glm::vec3> CirclePoints(const glm::vec3& center, const glm::vec3& axis, float radius);
