#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <vector>

/// The meshes that debug shapes are made of; see qPrimitiveMeshes.h.
enum class Primitive
{
    Grid,
    Cube,
    Sphere,
    Square,
    Cone,
};

struct DebugShape
{
    struct Part
    {
        Primitive primitive;
        glm::mat4 placement; ///< Relative to the shape's position.
    };

    std::vector<Part> parts;
    glm::vec3 color{1.0f};
    float alpha = 1.0f;

    // The shape travels from `start` to `target`, in seconds of the frame clock.
    glm::vec3 start{0.0f};
    glm::vec3 target{0.0f};
    double startTime = 0.0;
    double duration = 0.0;

    /// Where it is in this frame.
    glm::vec3 Position() const;
};

/// By id.
const std::map<std::string, DebugShape>& GetDebugShapes();
