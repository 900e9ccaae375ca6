/*
 * Evaluates one operator on two operands given as text. EvaluateExpression finds the operator in a
 * table, turns both texts into variants with ResolveOperand and calls the table's function on
 * them. Each function converts the variants to what it needs, numbers, texts or truth values, so
 * operands of different kinds can be mixed. The result is again a variant, which a caller can
 * store among the named values for a later expression.
 */
#include "qExpression.h"

#include "qNumberText.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace
{
using Operand = const VariantValue&;

template <typename Operation>
VariantValue Calculate(Operand left, Operand right)
{
    return VariantValue::FromNumber(Operation{}(VariantAsNumber(left), VariantAsNumber(right)));
}

/// Converts both sides with `convert` and gives the verdict of `Predicate` on them.
template <typename Predicate, auto convert>
VariantValue Test(Operand left, Operand right)
{
    return VariantValue::FromBool(Predicate{}(convert(left), convert(right)));
}

// Takes a right operand just to fit the table's signature; its value is ignored.
VariantValue Not(Operand left, Operand)
{
    return VariantValue::FromBool(!VariantAsBool(left));
}

// One String is enough to turn the sum into a join, so the number on the other side is converted
// to text.
VariantValue AddOrJoin(Operand left, Operand right)
{
    if (left.type == VariantKind::String || right.type == VariantKind::String)
        return VariantValue::FromString(VariantAsText(left) + VariantAsText(right));
    return Calculate<std::plus<>>(left, right);
}

struct Quotient
{
    // Comparing with 0 also catches -0, as the two are equal in floating point.
    float operator()(float dividend, float divisor) const { return divisor == 0.0f ? 0.0f : dividend / divisor; }
};

struct Remainder
{
    float operator()(float dividend, float divisor) const
    {
        // In 64 bits, because the smallest int divided by -1 traps in 32.
        const std::int64_t wholeDivisor = TruncateToInt(divisor);
        // The test is on the truncated divisor, so 0.5 counts as 0 and gives 0. For 7.9 and 3.2
        // the result is 7 % 3 = 1.
        return wholeDivisor == 0 ? 0.0f : static_cast<float>(TruncateToInt(dividend) % wholeDivisor);
    }
};

struct Operator
{
    std::string_view text;
    VariantValue (*apply)(Operand left, Operand right);
};

// Equality works on texts but ordering on numbers, so `==` and `>=` can disagree about the same
// two operands.
constexpr Operator kOperators[] = {
    {"!", Not},
    {"+", AddOrJoin},
    {"-", Calculate<std::minus<>>},
    {"*", Calculate<std::multiplies<>>},
    {"/", Calculate<Quotient>},
    {"%", Calculate<Remainder>},
    {"==", Test<std::equal_to<>, VariantAsText>},
    {"!=", Test<std::not_equal_to<>, VariantAsText>},
    {">", Test<std::greater<>, VariantAsNumber>},
    {">=", Test<std::greater_equal<>, VariantAsNumber>},
    {"<", Test<std::less<>, VariantAsNumber>},
    {"<=", Test<std::less_equal<>, VariantAsNumber>},
    {"&&", Test<std::logical_and<>, VariantAsBool>},
    {"||", Test<std::logical_or<>, VariantAsBool>},
};
} // namespace

VariantValue ResolveOperand(const std::string& operand, const NamedValues& values)
{
    // Named values come first, so one called "true" or "5" hides the literal.
    if (const auto named = values.find(operand); named != values.end())
        return named->second;
    if (operand == "true" || operand == "false")
        return VariantValue::FromBool(operand == "true");
    if (const std::optional<float> number = TryParseFloat(operand))
        return VariantValue::FromNumber(*number);
    // The length check keeps a lone quote, which is both first and last character, from being
    // taken for a quoted text. Quotes also keep digits a text: "5" in quotes reaches this line
    // because it does not start with a number.
    if (operand.size() >= 2 && operand.front() == '"' && operand.back() == '"')
        return VariantValue::FromString(operand.substr(1, operand.size() - 2));
    return VariantValue::FromString(operand);
}

VariantValue EvaluateExpression(const Expression& expression, const NamedValues& values)
{
    for (const Operator& candidate : kOperators)
    {
        // Both operands are resolved before the function runs, so `&&` and `||` do not skip their
        // right side.
        if (candidate.text == expression.op)
            return candidate.apply(ResolveOperand(expression.left, values), ResolveOperand(expression.right, values));
    }
    return VariantValue::FromString("error");
}
