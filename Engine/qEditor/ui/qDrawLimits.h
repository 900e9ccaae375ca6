#pragma once

// Layout files and scripts can put any number into a field. These bring one into the range that can be drawn.

#include <imgui.h>

#include <algorithm>

/// Far beyond any display, yet small enough for exact pixel arithmetic in floats.
inline constexpr float kMaxPixels = 100'000.0f;

/// `std::clamp` that turns not-a-number into `low`.
inline float Limited(float value, float low, float high)
{
    return value > low ? std::min(value, high) : low;
}

inline float Fraction(float value)
{
    return Limited(value, 0.0f, 1.0f);
}

/// A size, thickness, padding or rounding.
inline float Length(float pixels)
{
    // Dear ImGui divides by zero on a corner whose radius is almost, but not quite, nothing.
    constexpr float kSmallestLength = 0.01f;
    return pixels >= kSmallestLength ? std::min(pixels, kMaxPixels) : 0.0f;
}

inline ImVec2 Length(const ImVec2& pixels)
{
    return {Length(pixels.x), Length(pixels.y)};
}

/// A position, which may be negative.
inline ImVec2 Offset(const ImVec2& pixels)
{
    return {Limited(pixels.x, -kMaxPixels, kMaxPixels), Limited(pixels.y, -kMaxPixels, kMaxPixels)};
}
