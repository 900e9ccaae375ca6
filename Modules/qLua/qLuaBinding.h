#pragma once

// Typed binding of C++ functions and classes:
//
//     lua::UserType<Point>(state, "Point").Field("x", &Point::x).Method("Length", &Point::Length);
//     state.SetGlobal("Point", state.MakeFunction(lua::Bind([](float x) { return Point{x}; })));
//
// A parameter of type bool, int, float, double or std::string takes its argument by the lenient rules of `Value`,
// so a missing one is false, 0 or empty. A `Value` parameter takes anything. Any other type must be given an object
// of that type, or the call raises a Lua error.
//
// A result of those plain types converts back, an empty std::optional or null std::shared_ptr gives nil, a
// std::shared_ptr shares its object with Lua, and any other object is copied into Lua's care.

#include "qLuaState.h"

#include <type_traits>

namespace lua
{
namespace detail
{

template <typename T>
decltype(auto) Argument(const std::vector<Value>& arguments, std::size_t index)
{
    const Value nil;
    const Value& value = index < arguments.size() ? arguments[index] : nil;
    if constexpr (std::is_same_v<T, Value>)
        return Value(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value.ToBool();
    else if constexpr (std::is_same_v<T, int>)
        return value.ToInt();
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(value.ToNumber());
    else if constexpr (std::is_same_v<T, std::string>)
        return value.ToText();
    else
    {
        T* object = value.AsObject<T>();
        if (!object)
            throw Error("argument #" + std::to_string(index + 1) + " is missing or of the wrong type");
        return *object;
    }
}

template <typename T>
Value ToValue(T result)
{
    if constexpr (std::is_convertible_v<T, Value>)
        return result;
    else
        return std::make_shared<T>(std::move(result));
}

template <typename T>
Value ToValue(std::optional<T> result)
{
    return result ? ToValue(std::move(*result)) : Value();
}

/// Never defined: they only name the signature of a callable. A member function takes its object first.
template <typename F>
auto SignatureOf(F) -> decltype(std::function(std::declval<F>()));
template <typename R, typename C, typename... Args>
std::function<R(C&, Args...)> SignatureOf(R (C::*)(Args...));
template <typename R, typename C, typename... Args>
std::function<R(C&, Args...)> SignatureOf(R (C::*)(Args...) const);

template <typename R, typename... Args, typename F, std::size_t... Index>
std::optional<Value> CallTyped(const F& function, [[maybe_unused]] const std::vector<Value>& arguments,
                               std::index_sequence<Index...>)
{
    const auto call = [&]() -> R {
        return std::invoke(function, Argument<std::remove_cvref_t<Args>>(arguments, Index)...);
    };
    if constexpr (std::is_void_v<R>)
    {
        call();
        return std::nullopt;
    }
    else
        return ToValue(call());
}

template <typename F, typename R, typename... Args>
NativeFunction BindAs(F function, std::type_identity<std::function<R(Args...)>>)
{
    return [function = std::move(function)](const std::vector<Value>& arguments) {
        return CallTyped<R, Args...>(function, arguments, std::index_sequence_for<Args...>());
    };
}

} // namespace detail

/// Wraps a function, a lambda or a member function so that Lua can call it.
template <typename F>
NativeFunction Bind(F function)
{
    return detail::BindAs(std::move(function), std::type_identity<decltype(detail::SignatureOf(function))>());
}

/// Gives objects of `T` their members in one state, and sets the global `name` to the table of their methods.
/// Defining a member again replaces it.
template <typename T>
class UserType
{
public:
    UserType(State& state, const std::string& name) : m_state(state) { m_state.DefineType(typeid(T), name); }

    /// `method` is a member function of `T`, or any function that takes a `T&` first.
    template <typename F>
    UserType& Method(const std::string& name, F method)
    {
        m_state.DefineMethod(typeid(T), name, Bind(std::move(method)));
        return *this;
    }

    /// A field that scripts read through `get(T&)` and write through `set(T&, value)`.
    template <typename Get, typename Set>
    UserType& Field(const std::string& name, Get get, Set set)
    {
        m_state.DefineField(typeid(T), name, Bind(std::move(get)), Bind(std::move(set)));
        return *this;
    }

    template <typename M>
    UserType& Field(const std::string& name, M T::*member)
    {
        return Field(
            name, [member](T& object) { return object.*member; },
            [member](T& object, const M& value) { object.*member = value; });
    }

private:
    State& m_state;
};

} // namespace lua
