#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <limits>

/// A box along the axes. It starts empty and grows around points.
struct Bounds
{
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    glm::vec3 Center() const { return min * 0.5f + max * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    /// Of the sphere through the corners.
    float Radius() const { return glm::length(Size()) * 0.5f; }

    void Add(const glm::vec3& point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Add(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one's transformed corners.
    Bounds Transformed(const glm::mat4& matrix) const
    {
        Bounds result;
        for (int corner = 0; corner < 8 && !IsEmpty(); ++corner)
        {
            const glm::vec3 point = glm::mix(min, max, glm::bvec3(corner & 1, corner & 2, corner & 4));
            result.Add(glm::vec3(matrix * glm::vec4(point, 1.0f)));
        }
        return result;
    }
};
