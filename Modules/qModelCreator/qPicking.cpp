#include "qPicking.h"

#include "qCamera.h"
#include "qInput.h"
#include "qPlanes.h"
#include "qProjection.h"
#include "qScene.h"
#include "qVectorMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{

constexpr float kMiss = std::numeric_limits<float>::infinity();

/// From the world to a space in which the ray is the positive z axis. There a hit is a question in two dimensions,
/// and triangles that share an edge agree about it exactly, so no ray slips between them.
glm::mat4 WorldToRaySpace(const glm::vec3& origin, const glm::vec3& direction)
{
    glm::vec3 u, v;
    buildPlaneBasis(direction, u, v);
    return glm::translate(glm::mat4(glm::transpose(glm::mat3(u, v, direction))), -origin);
}

inline glm::vec3 ToRaySpace(const glm::mat4& toRay, const qgeom::nsVertex& vertex)
{
    return toRay[0] * vertex.position.x + toRay[1] * vertex.position.y + toRay[2] * vertex.position.z + toRay[3];
}

bool MayTouchRay(const Bounds& box)
{
    return box.min.x <= 0.0f && box.max.x >= 0.0f && box.min.y <= 0.0f && box.max.y >= 0.0f && box.max.z >= 0.0f;
}

float Cross2D(const glm::vec3& a, const glm::vec3& b)
{
    return a.x * b.y - a.y * b.x;
}

/// How far along the ray a triangle given in ray space is met, from either side.
float DistanceToTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    const glm::vec3 weights(Cross2D(b, c), Cross2D(c, a), Cross2D(a, b));
    if (std::min({weights.x, weights.y, weights.z}) < 0.0f && std::max({weights.x, weights.y, weights.z}) > 0.0f)
        return kMiss;
    const float distance = glm::dot(weights, glm::vec3(a.z, b.z, c.z)) / (weights.x + weights.y + weights.z);
    return distance >= 0.0f ? distance : kMiss;
}

/// For each vertex, a bit for each side of the ray that it is on: left, right, below, above. A triangle whose corners
/// share a side is missed, and that is nearly all of them.
std::vector<std::uint8_t> SidesOfRay(const std::vector<qgeom::nsVertex>& vertices, const glm::mat4& toRay)
{
    std::vector<std::uint8_t> sides(vertices.size());
    std::ranges::transform(vertices, sides.begin(), [toRay](const qgeom::nsVertex& vertex) {
        const glm::vec3 point = ToRaySpace(toRay, vertex);
        return (point.x < 0.0f) | (point.x > 0.0f) << 1 | (point.y < 0.0f) << 2 | (point.y > 0.0f) << 3;
    });
    return sides;
}

struct NearestTriangle
{
    float distance = kMiss;
    ModelObject* object = nullptr;
    std::size_t firstIndex = 0;
};

void SearchObject(ModelObject& object, const glm::mat4& worldToRay, NearestTriangle& nearest)
{
    const StaticMesh& mesh = *object.model.getMesh();
    const glm::mat4 toRay = worldToRay * object.getModelMatrix();
    if (!MayTouchRay(mesh.getBounds().Transformed(toRay)))
        return;

    const auto& vertices = mesh.getVertices();
    const auto& indices = mesh.getIndices();
    const std::vector<std::uint8_t> sides = SidesOfRay(vertices, toRay);
    const auto corner = [&](std::size_t i) { return ToRaySpace(toRay, vertices[indices[i]]); };
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        if (sides[indices[i]] & sides[indices[i + 1]] & sides[indices[i + 2]])
            continue;
        const float distance = DistanceToTriangle(corner(i), corner(i + 1), corner(i + 2));
        if (distance < nearest.distance)
            nearest = {distance, &object, i};
    }
}

glm::vec3 NormalFacing(const NearestTriangle& triangle, const glm::vec3& rayDirection)
{
    const StaticMesh& mesh = *triangle.object->model.getMesh();
    const auto corner = [&](std::size_t i) {
        return mesh.getVertices()[mesh.getIndices()[triangle.firstIndex + i]].position;
    };
    const glm::mat3 toWorld(triangle.object->getModelMatrix());
    const glm::vec3 area = glm::cross(toWorld * (corner(1) - corner(0)), toWorld * (corner(2) - corner(0)));
    const glm::vec3 normal = DirectionOf(area).value_or(rayDirection);
    return glm::dot(normal, rayDirection) > 0.0f ? -normal : normal;
}

} // namespace

Ray GetCameraRayFromCursor()
{
    glm::dvec2 cursor;
    GetCursorPosition(&cursor.x, &cursor.y);
    return meshGeometry::ScreenToRay(glm::vec2(cursor), camera.GetViewMatrix(), camera.GetProjectionMatrix(),
                                     glm::vec2(SCR_WIDTH, SCR_HEIGHT));
}

std::optional<SurfaceHit> PickSurface(const Ray& ray)
{
    const std::optional<glm::vec3> direction = DirectionOf(ray.direction);
    if (!direction)
        return std::nullopt;

    const glm::mat4 worldToRay = WorldToRaySpace(ray.origin, *direction);
    NearestTriangle nearest;
    for (const auto& object : g_scene.GetObjects())
    {
        if (object->visible)
            SearchObject(*object, worldToRay, nearest);
    }
    if (!nearest.object)
        return std::nullopt;
    return SurfaceHit{nearest.object, ray.origin + *direction * nearest.distance, NormalFacing(nearest, *direction)};
}
