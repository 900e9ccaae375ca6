#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <optional>

/// Whether every number of every argument (a number, a vector or a quaternion) is finite. Scripts can pass anything,
/// and one NaN spoils a matrix for good.
template <typename... Values>
bool AllFinite(const Values&... values)
{
    const auto isFinite = []<typename Value>(const Value& value) {
        if constexpr (std::is_floating_point_v<Value>)
            return std::isfinite(value);
        else
            return !glm::any(glm::isnan(value)) && !glm::any(glm::isinf(value));
    };
    return (isFinite(values) && ...);
}

/// `vector` at unit length; nothing for one that has no length or is not finite.
inline std::optional<glm::vec3> DirectionOf(const glm::vec3& vector)
{
    const float length = glm::length(vector);
    if (!std::isnormal(length))
        return std::nullopt;
    return vector / length;
}
