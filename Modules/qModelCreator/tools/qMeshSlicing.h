#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

class StaticMesh;

/// One segment of a section, in the world.
struct SectionSegment
{
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
};

/// Where the plane through `origin` with the unit `normal` crosses the triangles of `mesh`, placed by `modelMatrix`.
/// Segments that meet have exactly the same end. A vertex on the plane counts as behind it.
std::vector<SectionSegment> SliceMesh(const StaticMesh& mesh, const glm::mat4& modelMatrix, const glm::vec3& origin,
                                      const glm::vec3& normal);

/// Joins segments end to end. A chain that closes repeats its first point at the end.
std::vector<std::vector<glm::vec3>> ChainSegments(const std::vector<SectionSegment>& segments);
