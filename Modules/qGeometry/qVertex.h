#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace qgeom
{

/// One vertex of a mesh, in the mesh's own coordinates. The defaults stand in for what a model file leaves out.
struct nsVertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 tangent{1.0f, 0.0f, 0.0f};
    glm::vec3 bitangent{0.0f, 1.0f, 0.0f};
    glm::vec2 texCoord{0.0f};

    bool operator==(const nsVertex&) const = default;
};

} // namespace qgeom
