#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>

/// Whether every number of every argument is finite. Scripts can pass anything, and one NaN spoils a matrix for good.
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
