/*
 * Holds the parts of the invokers that do not depend on a signature: the argument count check, the
 * failure report and the wrapping of results, where the function's result type picks the overload.
 */
#include "registry/qInvokers.h"

#include <iostream>
#include <stdexcept>

namespace invocation
{

void RequireArguments(const std::vector<std::string>& texts, std::size_t count)
{
    if (texts.size() < count)
        throw std::out_of_range("a registered function is given " + std::to_string(texts.size()) + " of its " +
                                std::to_string(count) + " arguments");
}

void ReportFailure(const char* invokerKind)
{
    std::cout << '[' << invokerKind << "] error parsing args\n";
}

// Without this overload a bool would promote to int and come out as a Number.
VariantValue WrapResult(bool result)
{
    return VariantValue::FromBool(result);
}

VariantValue WrapResult(int result)
{
    // A float holds whole numbers exactly only up to 2^24, so 16777217 becomes 16777216.
    return VariantValue::FromNumber(static_cast<float>(result));
}

VariantValue WrapResult(float result)
{
    return VariantValue::FromNumber(result);
}

VariantValue WrapResult(std::string result)
{
    return VariantValue::FromString(std::move(result));
}

VariantValue WrapResult(const Vec3& result)
{
    return VariantValue::FromVec3(result);
}

VariantValue WrapResult(const Vec2& result)
{
    return VariantValue::FromVec2(result);
}

} // namespace invocation
