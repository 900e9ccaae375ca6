/*
 * Keeps the shapes that scripts draw in one map, which `GetDebugShapes` exposes read-only. The
 * draw calls build parts relative to the shape's position and store them through `PutShape`, while
 * the setters reach an existing shape through `ShapeToChange`. A move stores just its two ends and
 * its timing; `Position` works out the current point from the frame clock when asked, so nothing
 * has to advance it.
 */
#include "qDebugDraw.h"

#include "qComponent.h"
#include "qDebugShapes.h"
#include "qTimeSystem.h"
#include "qVectorMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace
{

constexpr float kMarkerRadius = 0.5f;
constexpr Vec3 kMarkerColor{1.0f, 0.2f, 0.8f};

std::map<std::string, DebugShape> g_shapes;

glm::mat4 Scaled(const glm::vec3& size)
{
    return glm::scale(glm::mat4(1.0f), size);
}

glm::mat4 SphereOfRadius(float radius)
{
    // A negative radius gives the same sphere as a positive one, not a mirrored mesh.
    return Scaled(glm::vec3(std::abs(radius)));
}

// Catches bad scales, radii, rotations and arrow ends, which the draw calls fold into the matrix
// unchecked.
bool IsPlaced(const DebugShape::Part& part)
{
    return AllFinite(part.placement[0], part.placement[1], part.placement[2], part.placement[3]);
}

// Replaces the whole entry, so a move under the same id ends and the new shape stands at
// `position` at once. If a number is not finite, the old shape stays.
void PutShape(const std::string& id, Vec3 position, Vec3 color, float alpha, std::vector<DebugShape::Part> parts)
{
    if (AllFinite(ToGlm(position), ToGlm(color), alpha) && std::ranges::all_of(parts, IsPlaced))
        g_shapes[id] = {.parts = std::move(parts), .color = ToGlm(color), .alpha = alpha, .target = ToGlm(position)};
}

/// The shape that is to take `values`; null when there is none, or they are not finite.
template <typename... Values>
DebugShape* ShapeToChange(const std::string& id, const Values&... values)
{
    // A lookup with `[]` would create an empty shape for an unknown id.
    const auto found = g_shapes.find(id);
    return found != g_shapes.end() && AllFinite(values...) ? &found->second : nullptr;
}

glm::vec3 PositionOf(const std::string& id)
{
    const auto found = g_shapes.find(id);
    return found != g_shapes.end() ? found->second.Position() : glm::vec3(0.0f);
}

} // namespace

glm::vec3 DebugShape::Position() const
{
    const double elapsed = std::max(TimeSystem::Time() - startTime, 0.0);
    // A duration of 0 ends here, before the division. Otherwise a move from 0 to 10 over 4 seconds
    // is at 2.5 after 1 second.
    return elapsed >= duration ? target
                               : glm::vec3(glm::mix(glm::dvec3(start), glm::dvec3(target), elapsed / duration));
}

const std::map<std::string, DebugShape>& GetDebugShapes()
{
    return g_shapes;
}

void Debug_DrawGrid_ID(Vec3 position, Vec3 color, std::string id)
{
    PutShape(id, position, color, 1.0f, {{Primitive::Grid, glm::mat4(1.0f)}});
}

void Debug_DrawCube_ID(Vec3 position, Vec3 scale, float alpha, Vec3 color, std::string id)
{
    PutShape(id, position, color, alpha, {{Primitive::Cube, Scaled(ToGlm(scale))}});
}

void Debug_DrawSphere_ID(Vec3 position, float radius, float alpha, Vec3 color, std::string id)
{
    PutShape(id, position, color, alpha, {{Primitive::Sphere, SphereOfRadius(radius)}});
}

void Debug_DrawPlane_ID(Vec3 position, Vec3 scale, Vec3 rotation, float alpha, Vec3 color, std::string id)
{
    // The component serves only to combine scale and rotation; the position stays out of the
    // part's matrix.
    Component placement;
    placement.setScale(ToGlm(scale));
    placement.setRotation(ToGlm(rotation));
    PutShape(id, position, color, alpha, {{Primitive::Square, placement.getTransform()}});
}

void Debug_DrawArrow_ID(Vec3 from, Vec3 to, Vec3 size, float alpha, Vec3 color, std::string id)
{
    const glm::vec3 span = ToGlm(to) - ToGlm(from);
    const float length = glm::length(span);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Turns +Y onto the arrow's direction. With both ends equal there is no direction, and
    // dividing by the length would give NaN, so it keeps pointing up.
    const glm::mat4 aim = glm::mat4_cast(glm::quat(up, length > 0.0f ? span / length : up));

    // The head never exceeds the arrow. For a length of 3 and a head of 1 the shaft is 2, the cube
    // goes to 1 and the cone to 2; for a length of 0.5 the head shrinks to 0.5 and the shaft to 0.
    const float head = std::min(std::abs(size.y), length);
    const float shaft = length - head;
    PutShape(id, from, color, alpha,
             {{Primitive::Cube, glm::translate(aim, up * shaft * 0.5f) * Scaled({size.x, shaft, size.x})},
              {Primitive::Cone, glm::translate(aim, up * shaft) * Scaled({size.z, head, size.z})}});
}

void DebugTest(Vec3 position, std::string id)
{
    Debug_DrawSphere_ID(position, kMarkerRadius, 1.0f, kMarkerColor, std::move(id));
}

void Debug_RemoveByID(std::string id)
{
    g_shapes.erase(id);
}

void Debug_ClearPersistentDraws()
{
    g_shapes.clear();
}

float Debug_GetPositionXByID(const std::string& id)
{
    return PositionOf(id).x;
}

float Debug_GetPositionYByID(const std::string& id)
{
    return PositionOf(id).y;
}

float Debug_GetPositionZByID(const std::string& id)
{
    return PositionOf(id).z;
}

bool Debug_SetPositionByID(std::string id, float x, float y, float z)
{
    // Zero seconds makes it a jump, even when a move to the same target is under way.
    return Debug_InterpolatePositionByID(id, x, y, z, 0.0f);
}

bool Debug_SetPositionByVec3(Vec3 position, std::string id)
{
    return Debug_SetPositionByID(std::move(id), position.x, position.y, position.z);
}

bool Debug_InterpolatePositionByID(const std::string& id, float x, float y, float z, float seconds)
{
    const glm::vec3 target(x, y, z);
    DebugShape* shape = ShapeToChange(id, target, seconds);
    // A graph may ask on every tick; starting over each time would never arrive.
    if (shape && (target != shape->target || seconds <= 0.0f))
    {
        // Must come first, as `Position` reads the three fields set below. A shape redirected
        // midway thus goes on from where it is.
        shape->start = shape->Position();
        shape->target = target;
        shape->startTime = TimeSystem::Time();
        shape->duration = seconds;
    }
    return shape != nullptr;
}

bool Debug_SetAlphaByID(std::string id, float alpha)
{
    DebugShape* shape = ShapeToChange(id, alpha);
    if (shape)
        shape->alpha = alpha;
    return shape != nullptr;
}

bool Debug_SetColorByID(std::string id, Vec3 color)
{
    DebugShape* shape = ShapeToChange(id, ToGlm(color));
    if (shape)
        shape->color = ToGlm(color);
    return shape != nullptr;
}

bool Debug_SetRadiusByID(std::string id, float radius)
{
    DebugShape* shape = ShapeToChange(id, radius);
    if (!shape || shape->parts.front().primitive != Primitive::Sphere)
        return false;
    // Only the size changes; position, color and a running move stay.
    shape->parts.front().placement = SphereOfRadius(radius);
    return true;
}
