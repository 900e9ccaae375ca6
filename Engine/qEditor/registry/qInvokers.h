#pragma once

#include "qVariant.h"
#include "registry/qAutoParser.h"

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// The callables behind `FunctionRecord::invoker`. They are instantiated for some eighty signatures, so whatever does
// not depend on the signature lives in qInvokers.cpp.

namespace invocation
{

/// Throws `std::out_of_range` when there are fewer texts than a function has parameters.
QEDITOR_API void RequireArguments(const std::vector<std::string>& texts, std::size_t count);

/// Says on standard output that a call through an invoker of that kind failed.
QEDITOR_API void ReportFailure(const char* invokerKind);

/// Converts one text per parameter, from the last to the first, and calls `function` with them. Throws when a text is
/// missing, before converting any, or does not convert.
template <typename... Args, typename Function, std::size_t... I>
auto CallWithTexts(const Function& function, const std::vector<std::string>& texts, std::index_sequence<I...>)
{
    constexpr std::size_t kCount = sizeof...(Args);
    RequireArguments(texts, kCount);
    std::tuple<std::remove_cvref_t<Args>...> arguments;
    ((std::get<kCount - 1 - I>(arguments) =
          AutoParser<std::tuple_element_t<kCount - 1 - I, decltype(arguments)>>::Parse(texts[kCount - 1 - I])),
     ...);
    return std::apply(function, std::move(arguments));
}

QEDITOR_API VariantValue WrapResult(bool result);
QEDITOR_API VariantValue WrapResult(int result);
QEDITOR_API VariantValue WrapResult(float result);
QEDITOR_API VariantValue WrapResult(std::string result);
QEDITOR_API VariantValue WrapResult(const Vec3& result);
QEDITOR_API VariantValue WrapResult(const Vec2& result);

} // namespace invocation

/// Calls a function that has a result. Extra texts are ignored. Too few texts, a text that does not convert and an
/// exception from the function are reported and give the String "error".
template <typename R, typename... Args>
struct AutoFunctionAnyInvoker
{
    R (*function)(Args...);

    VariantValue operator()(const std::vector<std::string>& args) const
    {
        using namespace invocation;
        try
        {
            return WrapResult(CallWithTexts<Args...>(function, args, std::index_sequence_for<Args...>{}));
        }
        catch (...)
        {
            ReportFailure("AutoFunctionAny");
            return WrapResult(std::string("error"));
        }
    }
};

/// This library's functions without a result that take `Args`: the one registered last under each name. Built on
/// first use, like the function registry, because the libraries add to it while they load.
template <typename... Args>
std::unordered_map<std::string, std::function<void(Args...)>>& GetSignatureRegistry()
{
    static std::unordered_map<std::string, std::function<void(Args...)>> functions;
    return functions;
}

/// Calls `fn` with `args` converted. False, after a report, when a conversion or the call threw.
template <typename... Args>
bool InvokeWithStringArgs(const std::function<void(Args...)>& fn, const std::vector<std::string>& args)
{
    try
    {
        invocation::CallWithTexts<Args...>(fn, args, std::index_sequence_for<Args...>{});
        return true;
    }
    catch (...)
    {
        invocation::ReportFailure("AutoFunctionN");
        return false;
    }
}

/// Calls a function without a result, but only when given exactly one text per parameter. Always gives the Number 0.
template <typename... Args>
struct AutoFunctionNInvoker
{
    std::string name;

    VariantValue operator()(const std::vector<std::string>& args) const
    {
        const auto& functions = GetSignatureRegistry<Args...>();
        const auto found = functions.find(name);
        if (found != functions.end() && args.size() == sizeof...(Args))
            InvokeWithStringArgs<Args...>(found->second, args);
        return VariantValue::FromNumber(0.0f);
    }
};
