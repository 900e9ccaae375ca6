/*
 * Calls the primitive functions that graphs can use and checks their results at the edges:
 * overflow, division by zero, NaN, crossed bounds and text formats. Most tests are plain calls
 * with fixed answers. The random ones share the engine behind GetRandomEngine, so they seed or
 * copy it first to know what it will give.
 */
#include "registry/qPrimitives.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <set>

namespace
{

/// The answers for each pair, as in "0110".
template <typename T>
std::string Answers(bool (*function)(T, T), const std::vector<std::pair<T, T>>& pairs)
{
    std::string answers;
    for (const auto& [a, b] : pairs)
        answers += function(a, b) ? '1' : '0';
    return answers;
}

TEST(Primitives, LogicFollowsItsTruthTables)
{
    const std::vector<std::pair<bool, bool>> pairs = {{false, false}, {false, true}, {true, false}, {true, true}};
    EXPECT_EQ(Answers(LOGIC_AND, pairs), "0001");
    EXPECT_EQ(Answers(LOGIC_OR, pairs), "0111");
    EXPECT_EQ(Answers(LOGIC_XOR, pairs), "0110");
    EXPECT_EQ(Answers(LOGIC_NAND, pairs), "1110");
    EXPECT_EQ(Answers(LOGIC_NOR, pairs), "1000");
    EXPECT_TRUE(LOGIC_NOT(false));
}

TEST(Primitives, ComparisonsOrderSignedValuesAndRejectNaN)
{
    const struct
    {
        bool (*ints)(int, int);
        bool (*floats)(float, float);
        // One digit for each pair below: less, equal, greater, NaN with NaN. The int functions are
        // checked against the first three, as an int cannot be NaN. NOT_EQUAL is the one that
        // answers 1 for NaN.
        std::string lessEqualGreaterNaN;
    } cases[] = {
        {EQUAL_INT, EQUAL, "0100"},
        {NOT_EQUAL_INT, NOT_EQUAL, "1011"},
        {LESS_INT, LESS, "1000"},
        {GREATER_INT, GREATER, "0010"},
        {LESS_EQUAL_INT, LESS_EQUAL, "1100"},
        {GREATER_EQUAL_INT, GREATER_EQUAL, "0110"},
    };
    for (const auto& [ints, floats, expected] : cases)
    {
        EXPECT_EQ(Answers(ints, {{-1, 1}, {1, 1}, {1, -1}}), expected.substr(0, 3));
        EXPECT_EQ(Answers(floats, {{-1, 1}, {0.0f, -0.0f}, {1, -1}, {NAN, NAN}}), expected);
    }
}

TEST(Primitives, IntegersWrapAndNeverFault)
{
    EXPECT_EQ(ADD(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(SUB(INT_MIN, 1), INT_MAX);
    // The product is 2^32 + 65536, and the low 32 bits that remain are 65536.
    EXPECT_EQ(MUL(65536, 65537), 65536);
    // Division cuts toward zero and the remainder takes the sign of the dividend, so -3 * 2 + -1
    // gives -7 again.
    EXPECT_EQ(DIV(-7, 2), -3);
    EXPECT_EQ(MOD(-7, 2), -1);
    EXPECT_EQ(DIV(7, 0), 0);
    EXPECT_EQ(MOD(7, 0), 0);
    // The true quotient, 2147483648, does not fit in an int. A plain division here is undefined in
    // C++ and stops the program on x86.
    EXPECT_EQ(DIV(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(MOD(INT_MIN, -1), 0);
    // The factor is not limited to 0..1: 10 + (20 - 10) * 2 = 30.
    EXPECT_EQ(LERP_INT(10, 20, 2), 30);
    EXPECT_EQ(LERP_INT(INT_MIN, INT_MAX, 1), INT_MAX);
    // With crossed bounds the upper one wins: 5 is raised to 10 and then cut to 0.
    EXPECT_EQ(CLAMP_INT(5, 10, 0), 0);
    EXPECT_EQ(FLOAT_TO_INT(-2.9f), -2);
    EXPECT_EQ(FLOAT_TO_INT(3e9f), INT_MIN);
}

TEST(Primitives, FloatsAndVectors)
{
    EXPECT_EQ(DIV_Float(1, 4), 0.25f);
    EXPECT_EQ(DIV_Float(1, -0.0f), 0);
    EXPECT_EQ(CLAMP(-1, 0, 1), 0);
    EXPECT_EQ(CLAMP(5, 10, 0), 0);
    EXPECT_TRUE(std::isnan(CLAMP(NAN, 0, 1)));
    EXPECT_EQ(LERP(2, 10, 0.25f), 4);
    EXPECT_EQ(VEC2_SUB(VEC2_ADD({1, 2}, {10, 20}), {3, 5}), (Vec2{8, 17}));
    EXPECT_EQ(VEC3_SUB(VEC3_ADD({1, 2, 3}, {10, 20, 30}), {3, 5, 7}), (Vec3{8, 17, 26}));
    EXPECT_EQ(VEC2_LENGTH({3, 4}), 5);
    EXPECT_EQ(VEC3_LENGTH({2, 3, 6}), 7);
}

TEST(Primitives, Texts)
{
    EXPECT_EQ(FLOAT_TO_STRING(2.5f), "2.500");
    EXPECT_EQ(FLOAT_TO_STRING(1e10f), "10000000000.000");
    // Vectors are written with six significant digits and no padding, so a million turns into
    // 1e+06, while FLOAT_TO_STRING above has three fixed decimals.
    EXPECT_EQ(VEC2_TO_STRING({0.1f, 1000000}), "(0.1, 1e+06)");
    EXPECT_EQ(VEC3_TO_STRING({1, 2.5f, -3}), "(1, 2.5, -3)");
}

TEST(Primitives, RandomIntReachesBothBoundsAndWrapsWhenTheyCross)
{
    GetRandomEngine().seed(1);
    const auto drawn = [](int min, int max) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i)
            values.insert(RANDOM_INT(min, max));
        return values;
    };
    EXPECT_THAT(drawn(-1, 1), testing::ElementsAre(-1, 0, 1));
    // Counting up from INT_MAX wraps to INT_MIN after one step, so the crossed range holds just
    // these two values. The set sorts them, which puts INT_MIN first.
    EXPECT_THAT(drawn(INT_MAX, INT_MIN), testing::ElementsAre(INT_MIN, INT_MAX));
    EXPECT_EQ(drawn(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Primitives, RandomValuesUseOneDrawEachInOrder)
{
    // The copy yields the same numbers as the real engine without advancing it. Scaling by 2^-32
    // brings a draw to 0..1, and * 2 + 1 moves it to the range 1..3 used below.
    std::mt19937 twin = GetRandomEngine();
    const auto next = [&twin] { return static_cast<float>(std::ldexp(static_cast<float>(twin()), -32)) * 2 + 1; };

    // The twin is not advanced for this call, so a range of a single value must not use up a draw.
    // In the braces below, next() runs from left to right, which fixes the order x, y, z.
    EXPECT_EQ(RANDOM_INT(5, 5), 5);
    EXPECT_EQ(RANDOM_VEC3(1, 3), (Vec3{next(), next(), next()}));
    EXPECT_EQ(RANDOM_VEC2(1, 3), (Vec2{next(), next()}));
    EXPECT_EQ(RANDOM_BOOL(), twin() % 2 == 0);
}

} // namespace
