#include "qPlanes.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace
{

/// A ray counts as parallel to a plane below this sine of the angle between them.
constexpr float kParallelSine = 1e-6f;

/// A normal that leans this far towards Y is too close to it for Y to serve as "up".
constexpr float kNearlyVertical = 0.99f;

} // namespace

bool IntersectWithPlane(const glm::vec3& rayOrigin, const glm::vec3& rayDirection, const glm::vec3& planePoint,
                        const glm::vec3& planeNormal, glm::vec3& hit)
{
    const float approach = glm::dot(rayDirection, planeNormal);
    if (std::abs(approach) <= kParallelSine * glm::length(rayDirection) * glm::length(planeNormal))
        return false;

    const float distance = glm::dot(planePoint - rayOrigin, planeNormal) / approach;
    if (!std::isfinite(distance) || distance < 0.0f)
        return false;

    hit = rayOrigin + rayDirection * distance;
    return true;
}

bool IntersectRayWithPlane(const Ray& ray, const glm::vec3& planeNormal, const glm::vec3& planePoint, glm::vec3& hit)
{
    return IntersectWithPlane(ray.origin, ray.direction, planePoint, planeNormal, hit);
}

void buildPlaneBasis(const glm::vec3& normal, glm::vec3& u, glm::vec3& v)
{
    const float length = glm::length(normal);
    const glm::vec3 n = std::isnormal(length) ? normal / length : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 up = std::abs(n.y) < kNearlyVertical ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, -n.y);
    u = glm::normalize(glm::cross(up, n));
    v = glm::cross(n, u);
}

glm::vec2 worldToUV(const glm::vec3& point, const glm::vec3& origin, const glm::vec3& u, const glm::vec3& v)
{
    const glm::vec3 offset = point - origin;
    return {glm::dot(offset, u), glm::dot(offset, v)};
}
