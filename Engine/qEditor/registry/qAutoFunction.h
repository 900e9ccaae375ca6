#pragma once

#include "registry/qFunctionRegistry.h"
#include "registry/qInvokers.h"

#include <typeinfo>

// Constructing one of these objects registers a function in the registry of the library that does so:
//
//     AutoFunctionAny("ADD", &ADD, {"A", "B"});
//
// Parameters and results may be int, float, bool, std::string, Vec2 and Vec3. Give one name per parameter.

/// Registers any callable without a result.
template <typename... Args>
struct AutoFunctionN
{
    AutoFunctionN(const std::string& name, std::function<void(Args...)> fn, const std::vector<std::string>& paramNames,
                  const std::vector<std::string>& paramTypes)
    {
        GetSignatureRegistry<Args...>()[name] = std::move(fn);
        RegisterFunction({.name = name,
                          .paramCount = sizeof...(Args),
                          .invoker = AutoFunctionNInvoker<Args...>{name},
                          .returnType = kVoidTypeName,
                          .paramNames = paramNames,
                          .paramTypes = paramTypes});
    }
};

/// Registers a plain function.
template <typename FunctionPointer>
struct AutoFunctionAny;

template <typename R, typename... Args>
struct AutoFunctionAny<R (*)(Args...)>
{
    AutoFunctionAny(const std::string& name, R (*fn)(Args...), std::initializer_list<const char*> paramNames)
    {
        const std::initializer_list<const char*> typeNames = {typeid(Args).name()...};
        const std::vector<std::string> names(paramNames.begin(), paramNames.end());
        const std::vector<std::string> types(typeNames.begin(), typeNames.end());

        if constexpr (std::is_void_v<R>)
            AutoFunctionN<Args...>(name, fn, names, types);
        else
            RegisterFunction({.name = name,
                              .paramCount = sizeof...(Args),
                              .invoker = AutoFunctionAnyInvoker<R, Args...>{fn},
                              .returnType = typeid(R).name(),
                              .paramNames = names,
                              .paramTypes = types});
    }
};

template <typename R, typename... Args>
AutoFunctionAny(const std::string&, R (*)(Args...), std::initializer_list<const char*>)
    -> AutoFunctionAny<R (*)(Args...)>;
