#include "qProjection.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace
{

/// Points nearer than this, or behind the camera, are projected as if they were this far in front of it.
constexpr float kLeastDepth = 1e-4f;

glm::dvec3 Unproject(const glm::dmat4& inverseProjection, const glm::dvec2& device, double depth)
{
    const glm::dvec4 point = inverseProjection * glm::dvec4(device, depth, 1.0);
    return glm::dvec3(point) / point.w;
}

} // namespace

namespace meshGeometry
{

glm::vec2 WorldToScreen(const glm::vec3& point, const glm::mat4& view, const glm::mat4& projection,
                        const glm::vec2& displaySize)
{
    const glm::vec4 clip = projection * (view * glm::vec4(point, 1.0f));
    const glm::vec2 device = glm::vec2(clip) / std::max(clip.w, kLeastDepth);
    return glm::vec2(1.0f + device.x, 1.0f - device.y) * 0.5f * displaySize;
}

Ray ScreenToRay(const glm::vec2& screenPoint, const glm::mat4& view, const glm::mat4& projection,
                const glm::vec2& displaySize)
{
    const glm::dvec2 device(2.0 * screenPoint.x / displaySize.x - 1.0, 1.0 - 2.0 * screenPoint.y / displaySize.y);
    const glm::dmat4 inverseProjection = glm::inverse(glm::dmat4(projection));
    const glm::dvec3 nearPoint = Unproject(inverseProjection, device, -1.0);
    const glm::dvec3 along = Unproject(inverseProjection, device, 0.0) - nearPoint;

    // Followed back to the camera's own plane, perspective rays meet in the eye and orthographic ones stay apart.
    const glm::dvec3 start = nearPoint - along * (nearPoint.z / along.z);

    const glm::dmat4 cameraToWorld = glm::inverse(glm::dmat4(view));
    const Ray ray{glm::vec3(cameraToWorld * glm::dvec4(start, 1.0)),
                  glm::vec3(glm::normalize(glm::dmat3(cameraToWorld) * along))};
    return std::isfinite(glm::dot(ray.origin, ray.direction)) ? ray : Ray{};
}

} // namespace meshGeometry
