#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The plain vectors that variables, graphs and registered functions exchange. Do arithmetic on their GLM forms.
struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Vec2&) const = default;
};

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const Vec3&) const = default;
};

inline glm::vec2 ToGlm(const Vec2& v)
{
    return {v.x, v.y};
}

inline glm::vec3 ToGlm(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

inline Vec3 ToVec3(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}
