/*
 * Lets GoogleTest print float vectors as "(1, 2, 3)" and compare them by distance;
 * argument-dependent lookup finds PrintTo because it sits in namespace glm.
 */
#pragma once

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <ostream>

namespace glm
{

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out)
{
    for (length_t i = 0; i < N; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected))
{
    return glm::distance(arg, expected) <= tolerance;
}
