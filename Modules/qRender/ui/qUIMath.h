/*
 * Gives ImVec2 operators that treat x and y separately, so the product of two points is no dot
 * product: {2, 3} * {4, 5} is {8, 15}.
 */
#pragma once

#include <imgui.h>

// Arithmetic on screen points, axis by axis.
// clang-format off
inline ImVec2 operator+(const ImVec2& a, const ImVec2& b) { return {a.x + b.x, a.y + b.y}; }
inline ImVec2 operator-(const ImVec2& a, const ImVec2& b) { return {a.x - b.x, a.y - b.y}; }
inline ImVec2 operator*(const ImVec2& a, const ImVec2& b) { return {a.x * b.x, a.y * b.y}; }
// Nothing checks for zero: a zero axis in the divisor makes that axis infinite or NaN.
inline ImVec2 operator/(const ImVec2& a, const ImVec2& b) { return {a.x / b.x, a.y / b.y}; }
inline ImVec2 operator*(const ImVec2& a, float factor) { return {a.x * factor, a.y * factor}; }
inline ImVec2 operator/(const ImVec2& a, float divisor) { return {a.x / divisor, a.y / divisor}; }
inline ImVec2 operator-(const ImVec2& a) { return {-a.x, -a.y}; }
inline ImVec2& operator+=(ImVec2& a, const ImVec2& b) { return a = a + b; }
inline ImVec2& operator-=(ImVec2& a, const ImVec2& b) { return a = a - b; }
// Compares exactly, with no tolerance for rounding.
inline bool operator==(const ImVec2& a, const ImVec2& b) { return a.x == b.x && a.y == b.y; }
// clang-format on
