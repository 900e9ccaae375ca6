#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <optional>

/// Whether every component is a number and not infinite.
template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& vector)
{
    for (glm::length_t i = 0; i < N; ++i)
    {
        if (!std::isfinite(vector[i]))
            return false;
    }
    return true;
}

/// `vector` at unit length; nothing for one that has no length or is not finite.
inline std::optional<glm::vec3> DirectionOf(const glm::vec3& vector)
{
    const float length = glm::length(vector);
    if (!std::isnormal(length))
        return std::nullopt;
    return vector / length;
}
