/*
 * Runs tables of operands and operators through ResolveOperand and EvaluateExpression, then checks
 * the node colour and vector helpers. Named values are passed to both functions, and results are
 * compared as VariantValue, so the type counts as well as the content.
 */
#include "qExpression.h"
#include "qNodeSupport.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace
{
constexpr auto Number = VariantValue::FromNumber;
constexpr auto Boolean = VariantValue::FromBool;
constexpr auto String = VariantValue::FromString;

TEST(Expressions, OperandsAreNamesThenLiteralsThenText)
{
    // A variable named "true" hides the literal, so that operand gives 9, while "false" has no
    // such name and stays a Boolean.
    const NamedValues values = {{"true", Number(9)}};
    // "12abc" gives its leading number, but 1e39 is too large for a float and stays text. A lone
    // quote mark has no partner and is kept.
    const std::pair<std::string, VariantValue> cases[] = {
        {"true", Number(9)},  {"false", Boolean(false)}, {"12abc", Number(12)},
        {" 5", Number(5)},    {"1e39", String("1e39")},  {"\"7\"", String("7")},
        {"\"\"", String("")}, {"\"", String("\"")},      {"", String("")}};
    for (const auto& [operand, expected] : cases)
        EXPECT_EQ(ResolveOperand(operand, values), expected) << operand;
}

TEST(Expressions, Operators)
{
    const NamedValues values = {{"v3", VariantValue::FromVec3({1, 0.25f, 1234567})},
                                {"v2", VariantValue::FromVec2({1, 2})}};
    // Remainders work on whole parts: 7.9 % 2.5 becomes 7 % 2 = 1, and 7 % 0.5 has divisor 0 and
    // gives 0. The lowest int % -1 would overflow in plain C++, so its 0 needs a case of its own.
    // "!" negates the left operand and ignores the right one.
    const std::tuple<std::string, std::string, std::string, VariantValue> cases[] = {
        {"2", "+", "3", Number(5)},
        {"2", "+", "\"a\"", String("2.000000a")},
        {"true", "+", "1", Number(1)},
        {"at ", "+", "v3", String("at 1,0.25,1.23457e+06")},
        {"v2", "+", "", String("1,2")},
        {"\"5\"", "-", "2", Number(3)},
        {"4", "*", "2.5", Number(10)},
        {"1", "/", "4", Number(0.25f)},
        {"1", "/", "0", Number(0)},
        {"-7", "%", "3", Number(-1)},
        {"7.9", "%", "2.5", Number(1)},
        {"7", "%", "0.5", Number(0)},
        {"-2147483648", "%", "-1", Number(0)},
        {"nan", "%", "1e30", Number(0)},
        {"1", "==", "1.0", Boolean(true)},
        {"\"1\"", "==", "1", Boolean(false)},
        {"true", "!=", "\"true\"", Boolean(false)},
        {"10", ">", "9", Boolean(true)},
        {"2", ">", "2", Boolean(false)},
        {"2", ">=", "2", Boolean(true)},
        {"nan", ">=", "2", Boolean(false)},
        {"1", "<", "2", Boolean(true)},
        {"2", "<", "2", Boolean(false)},
        {"2", "<=", "2", Boolean(true)},
        {"3", "<=", "2", Boolean(false)},
        {"yes", "!", "true", Boolean(true)},
        {"nan", "&&", "\"true\"", Boolean(true)},
        {"true", "&&", "v2", Boolean(false)},
        {"0", "||", "1", Boolean(true)},
        {"0", "||", "false", Boolean(false)},
        {"1", "", "1", String("error")},
    };
    for (const auto& [left, op, right, expected] : cases)
        EXPECT_EQ(EvaluateExpression({"", left, op, right}, values), expected) << left << ' ' << op << ' ' << right;
}

TEST(NodeSupport, PortColoursAndDistances)
{
    EXPECT_EQ(GetPortColor("float", true), 0xFF00FFFF);
    EXPECT_EQ(GetPortColor("float", false), 0xFF32AAFF);
    EXPECT_EQ(GetPortColor("Float", false), 0xFF969696);
    // The sum is (4, 6); less (1, 2) that is (3, 4), and 9 + 16 = 25.
    EXPECT_EQ(LengthSqr(AddVec2({1, 2}, {3, 4}), {1, 2}), 25.0f);
}
} // namespace
