#pragma once

#include "qVariant.h"

#include <string>
#include <unordered_map>

/// One operator applied to two operands, all given as text.
struct Expression
{
    std::string name; ///< For the owner's use; evaluation ignores it.
    std::string left;
    std::string op;
    std::string right;
};

using NamedValues = std::unordered_map<std::string, VariantValue>;

/// The first that fits: a name in `values`, "true" or "false", a leading number, a text in double quotes, any text.
QCORE_API VariantValue ResolveOperand(const std::string& operand, const NamedValues& values);

/// Applies one of `! + - * / % == != > >= < <= && ||`; any other operator gives the String "error". Never throws.
///
/// `+` joins texts when either side is a String, `==` and `!=` compare texts, and a zero divisor gives 0.
QCORE_API VariantValue EvaluateExpression(const Expression& expression, const NamedValues& values);
