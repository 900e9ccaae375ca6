#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

/// Where the placement gizmo has put the pontic.
struct PonticInstance
{
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

QMODELCREATOR_API extern PonticInstance currentPontic;
