#pragma once

#include <glm/fwd.hpp>

#include <chrono>
#include <cstdint>
#include <string>

namespace Utils
{
using TimePoint = std::chrono::steady_clock::time_point;

/// Host thread only.
QCORE_API bool randomBool();

QCORE_API float degToRad(float degrees);
QCORE_API float radToDeg(float radians);

QCORE_API TimePoint getCurrentTime();

/// Whole milliseconds and whole seconds, truncated toward zero.
QCORE_API double getDurationMs(TimePoint start, TimePoint end);
QCORE_API double getDurationSeconds(TimePoint start, TimePoint end);

/// 64-bit FNV-1a.
QCORE_API std::uint64_t hashString(const std::string& text);

/// "vec3(1.000000, 2.000000, 3.000000)"
QCORE_API std::string vec3ToString(const glm::vec3& value);
} // namespace Utils
