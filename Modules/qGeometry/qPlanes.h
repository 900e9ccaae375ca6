#pragma once

#include "qRay.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Finds where a ray meets a plane; neither the direction nor the normal need have unit length.
/// False, with `hit` untouched, when the plane is behind the ray or parallel to it, or a vector is zero or not finite.
QGEOMETRY_API bool IntersectWithPlane(const glm::vec3& rayOrigin, const glm::vec3& rayDirection,
                                      const glm::vec3& planePoint, const glm::vec3& planeNormal, glm::vec3& hit);

/// The same test as `IntersectWithPlane`. Mind the order: here the normal comes before the point.
QGEOMETRY_API bool IntersectRayWithPlane(const Ray& ray, const glm::vec3& planeNormal, const glm::vec3& planePoint,
                                         glm::vec3& hit);

/// Makes two unit vectors, perpendicular to `normal` and to each other, such that `u` x `v` points along `normal`.
/// A normal that is zero or not finite is taken as +Z, which gives +X and +Y.
QGEOMETRY_API void buildPlaneBasis(const glm::vec3& normal, glm::vec3& u, glm::vec3& v);

/// The coordinates of `point` in the plane through `origin` with the unit axes `u` and `v`.
QGEOMETRY_API glm::vec2 worldToUV(const glm::vec3& point, const glm::vec3& origin, const glm::vec3& u,
                                  const glm::vec3& v);
