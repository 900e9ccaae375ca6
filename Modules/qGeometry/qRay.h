#pragma once

#include <glm/vec3.hpp>

/// A half-line. The direction need not have unit length; a ray without a direction hits nothing.
struct Ray
{
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
};
