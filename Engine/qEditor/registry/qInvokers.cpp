#include "registry/qInvokers.h"

#include <iostream>

namespace invocation
{

void ParseArguments(std::initializer_list<ArgumentParser> parsers, const std::vector<std::string>& texts,
                    Argument* arguments)
{
    // With too few texts the very first `at` throws, so nothing is converted.
    for (std::size_t i = parsers.size(); i-- > 0;)
        arguments[i] = std::data(parsers)[i](texts.at(i));
}

void ReportFailure(const char* invokerKind)
{
    std::cout << '[' << invokerKind << "] error parsing args\n";
}

VariantValue WrapResult(bool result)
{
    return VariantValue::FromBool(result);
}

VariantValue WrapResult(int result)
{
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
