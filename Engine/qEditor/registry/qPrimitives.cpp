/*
 * Implements the logic, arithmetic, vector, random and text functions behind the declared
 * primitives. Integer operations pass through `Widen` and `Wrap`, and random ones draw from one
 * shared engine, so each draw affects those that follow. Division by zero gives 0 instead of
 * failing.
 */
#include "registry/qPrimitives.h"

#include "qNumberText.h"
#include "qText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

// Integer arithmetic is done in 64 bits, where it cannot overflow, and then cut back to 32.

std::int64_t Widen(int value)
{
    return value;
}

// Keeps the low 32 bits: 2147483647 + 1 comes back as -2147483648.
int Wrap(std::int64_t value)
{
    return static_cast<int>(value);
}

std::uint32_t Draw()
{
    return static_cast<std::uint32_t>(GetRandomEngine()());
}

/// Uniform below `count`, where 0 stands for 2^32.
std::uint32_t DrawBelow(std::uint32_t count)
{
    // For a power of two the mask alone is uniform: 8 gives mask 7. A count of 0 wraps to a mask
    // of all ones, which keeps the whole draw.
    const std::uint32_t mask = count - 1;
    if ((count & mask) == 0)
        return Draw() & mask;

    // Draws beyond the last whole multiple of `count` would favour the small remainders.
    const std::uint32_t limit = count * (std::numeric_limits<std::uint32_t>::max() / count);
    // With a count of 6 the limit is 4294967292. The four draws from there up would give
    // remainders 0 to 3 once too often, so they are drawn again.
    std::uint32_t drawn = Draw();
    while (drawn >= limit)
        drawn = Draw();
    return drawn % count;
}

std::string InParentheses(std::span<const float> components)
{
    return "(" + JoinGeneral(components, ", ") + ")";
}

} // namespace

std::mt19937& GetRandomEngine()
{
    // Needs no reset: no caller may count on what it draws, and a test that does seeds it.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

bool LOGIC_NOT(bool A)
{
    return !A;
}

bool LOGIC_AND(bool A, bool B)
{
    return A && B;
}

bool LOGIC_OR(bool A, bool B)
{
    return A || B;
}

bool LOGIC_XOR(bool A, bool B)
{
    return A != B;
}

bool LOGIC_NAND(bool A, bool B)
{
    return !(A && B);
}

bool LOGIC_NOR(bool A, bool B)
{
    return !(A || B);
}

int ADD(int A, int B)
{
    // Widening one operand is enough, since the other is then converted to 64 bits too.
    return Wrap(Widen(A) + B);
}

int SUB(int A, int B)
{
    return Wrap(Widen(A) - B);
}

int MUL(int A, int B)
{
    return Wrap(Widen(A) * B);
}

int DIV(int A, int B)
{
    // Rounds toward zero, so -7 / 2 is -3. The smallest int divided by -1 does not fit 32 bits and
    // wraps back to itself.
    return B == 0 ? 0 : Wrap(Widen(A) / B);
}

int MOD(int A, int B)
{
    // The result takes the sign of `A`: -7 % 3 is -1.
    return B == 0 ? 0 : Wrap(Widen(A) % B);
}

int CLAMP_INT(int val, int minVal, int maxVal)
{
    // The upper bound is applied last and wins if the bounds are reversed: 5 between 10 and 0
    // gives 0. `std::clamp` would be undefined there.
    return std::min(std::max(val, minVal), maxVal);
}

int LERP_INT(int a, int b, int t)
{
    // `t` counts whole steps and is not limited: from 10 to 20, a `t` of 2 gives 30.
    return ADD(a, MUL(SUB(b, a), t));
}

bool EQUAL_INT(int A, int B)
{
    return A == B;
}

bool NOT_EQUAL_INT(int A, int B)
{
    return A != B;
}

bool LESS_INT(int A, int B)
{
    return A < B;
}

bool GREATER_INT(int A, int B)
{
    return A > B;
}

bool LESS_EQUAL_INT(int A, int B)
{
    return A <= B;
}

bool GREATER_EQUAL_INT(int A, int B)
{
    return A >= B;
}

float ADD_Float(float A, float B)
{
    return A + B;
}

float SUB_Float(float A, float B)
{
    return A - B;
}

float MUL_Float(float A, float B)
{
    return A * B;
}

float DIV_Float(float A, float B)
{
    // The test also catches negative zero.
    return B == 0.0f ? 0.0f : A / B;
}

float CLAMP(float val, float min, float max)
{
    return std::min(std::max(val, min), max);
}

float LERP(float a, float b, float t)
{
    // Exact at `t` = 0 for finite differences, but rounding can miss `b` at `t` = 1: from 1e8 to 1
    // it gives 0.
    return (b - a) * t + a;
}

bool EQUAL(float A, float B)
{
    // Compares exactly, without a tolerance; NaN equals nothing, itself included.
    return A == B;
}

bool NOT_EQUAL(float A, float B)
{
    return A != B;
}

bool LESS(float A, float B)
{
    return A < B;
}

bool GREATER(float A, float B)
{
    return A > B;
}

bool LESS_EQUAL(float A, float B)
{
    return A <= B;
}

bool GREATER_EQUAL(float A, float B)
{
    return A >= B;
}

float INT_TO_FLOAT(int val)
{
    return static_cast<float>(val);
}

int FLOAT_TO_INT(float val)
{
    return TruncateToInt(val);
}

int BOOL_TO_INT(bool val)
{
    return val ? 1 : 0;
}

bool INT_TO_BOOL(int val)
{
    return val != 0;
}

Vec2 VEC2_ADD(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}

Vec2 VEC2_SUB(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}

float VEC2_DOT(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

float VEC2_LENGTH(Vec2 a)
{
    return std::sqrt(VEC2_DOT(a, a));
}

Vec3 VEC3_ADD(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 VEC3_SUB(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float VEC3_DOT(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float VEC3_LENGTH(Vec3 a)
{
    return std::sqrt(VEC3_DOT(a, a));
}

bool RANDOM_BOOL()
{
    return Draw() % 2 == 0;
}

int RANDOM_INT(int min, int max)
{
    // Both bounds can come out: 1 and 6 draw below 6 and add 1. The full int range has 2^32
    // values, which the cast turns into the 0 that `DrawBelow` expects. Equal bounds leave the
    // engine untouched.
    return min == max ? min : Wrap(Widen(min) + DrawBelow(static_cast<std::uint32_t>(Widen(max) - min + 1)));
}

float RANDOM_FLOAT(float min, float max)
{
    // The largest draws round up to 2^32 as floats, so the fraction can be exactly 1.
    const float fraction = static_cast<float>(Draw()) * 0x1p-32f;
    return LERP(min, max, fraction);
}

Vec2 RANDOM_VEC2(float minVal, float maxVal)
{
    // Braces evaluate left to right, so `x` takes the first draw and a seeded engine repeats the
    // same vector.
    return {RANDOM_FLOAT(minVal, maxVal), RANDOM_FLOAT(minVal, maxVal)};
}

Vec3 RANDOM_VEC3(float minVal, float maxVal)
{
    return {RANDOM_FLOAT(minVal, maxVal), RANDOM_FLOAT(minVal, maxVal), RANDOM_FLOAT(minVal, maxVal)};
}

std::string FLOAT_TO_STRING(float val)
{
    return FormatFixed(val, 3);
}

std::string INT_TO_STRING(int val)
{
    return std::to_string(val);
}

std::string BOOL_TO_STRING(bool val)
{
    return BoolText(val);
}

std::string VEC2_TO_STRING(Vec2 val)
{
    // The temporary array lives until the call returns, which is as long as the span needs it.
    return InParentheses(std::array{val.x, val.y});
}

std::string VEC3_TO_STRING(Vec3 val)
{
    return InParentheses(std::array{val.x, val.y, val.z});
}

int AddScale(int variable, int scale)
{
    // `scale` is added, not multiplied: 5 and 3 give 8.
    return ADD(variable, scale);
}

int SubScale(int variable, int scale)
{
    return SUB(variable, scale);
}

float LerpFloat(float a, float b, float t)
{
    return LERP(a, b, t);
}

std::string IntToString(int value)
{
    return INT_TO_STRING(value);
}
