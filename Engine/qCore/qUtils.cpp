/*
 * Offers small helpers for angles, durations, hashing and text, which keep no state except for the
 * random generator behind `randomBool`.
 */
#include "qUtils.h"

#include "qNumberText.h"

#include <glm/vec3.hpp>

#include <array>
#include <random>

namespace Utils
{
bool randomBool()
{
    // Needs no reset: no caller may count on what it draws.
    static std::mt19937 generator{std::random_device{}()};
    return (generator() & 1U) != 0;
}

float degToRad(float degrees)
{
    constexpr float kRadiansPerDegree = 0.017453292f;
    return degrees * kRadiansPerDegree;
}

float radToDeg(float radians)
{
    constexpr float kDegreesPerRadian = 57.295776f;
    return radians * kDegreesPerRadian;
}

TimePoint getCurrentTime()
{
    return std::chrono::steady_clock::now();
}

double getDurationMs(TimePoint start, TimePoint end)
{
    // The cast to whole milliseconds drops the fraction before the conversion to `double`: 1.9 ms
    // gives 1.0.
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count());
}

double getDurationSeconds(TimePoint start, TimePoint end)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(end - start).count());
}

std::uint64_t hashString(const std::string& text)
{
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = kOffsetBasis;
    // FNV-1a mixes the byte in before it multiplies; the other order gives different hashes. The
    // unsigned cast keeps a negative `char` from setting the upper bits, and the product wraps
    // modulo 2^64. Empty text gives `kOffsetBasis`.
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    return hash;
}

std::string vec3ToString(const glm::vec3& value)
{
    return "vec3(" + JoinFixed(std::array{value.x, value.y, value.z}, ", ") + ")";
}
} // namespace Utils
