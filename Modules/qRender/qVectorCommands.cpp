/*
 * Vector helpers for scripts; the bounded and conditional ones hand a scalar function to
 * PerComponent, which calls it for x, y and z in turn.
 */
#include "qVectorCommands.h"

#include "qLogger.h"

#include <cmath>

namespace
{

template <typename Function, typename... Vectors>
Vec3 PerComponent(Function function, const Vectors&... vectors)
{
    return {function(vectors.x...), function(vectors.y...), function(vectors.z...)};
}

// Between 0 and 10, -1 gives 10, 12 gives 0 and 5 stays.
float ReverseClamp(float value, float min, float max)
{
    if (value < min)
        return max;
    return value > max ? min : value;
}

// In double, where the range between any two floats is finite.
float PingPong(double value, double min, double max)
{
    // The remainder is taken to the nearest multiple of twice the range, and its sign dropped.
    // Between 0 and 10, 13 leaves -7 and so gives 7.
    const double offset = max > min ? std::abs(std::remainder(value - min, 2.0 * (max - min))) : 0.0;
    return static_cast<float>(std::isfinite(offset) ? min + offset : min);
}

} // namespace

Vec3 Math_AddVec3(Vec3 a, Vec3 b)
{
    return ToVec3(ToGlm(a) + ToGlm(b));
}

Vec3 ReverseClampVec3(const Vec3& input, const Vec3& min, const Vec3& max)
{
    return PerComponent(ReverseClamp, input, min, max);
}

Vec3 PingPongVec3(const Vec3& input, const Vec3& min, const Vec3& max)
{
    return PerComponent(PingPong, input, min, max);
}

Vec3 Vec3_ConditionalSet(Vec3 a, Vec3 b)
{
    // Zero means "keep": (1, 2, 3) with (0, 5, 0) gives (1, 5, 3).
    return PerComponent([](float kept, float offered) { return offered != 0.0f ? offered : kept; }, a, b);
}

void DebugTestVec2(Vec2 position)
{
    LOG.Stream(LogLevel::STRING) << "[Debug] Vec2: (" << position.x << ", " << position.y << ")" << std::endl;
}
