#include "qLuaStack.h"

#include <charconv>
#include <cmath>

namespace lua
{
namespace
{

constexpr int kSignificantDigits = 14;
constexpr double kIntegerRange = 0x1p63;

template <typename T, typename Variant>
std::optional<T> Alternative(const Variant& variant)
{
    const T* held = std::get_if<T>(&variant);
    return held ? std::optional<T>(*held) : std::nullopt;
}

/// Lua's own form of a float, but the same under every locale.
std::string FloatText(double number)
{
    char buffer[32];
    std::string text(
        buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, kSignificantDigits).ptr);
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        text += ".0";
    return text;
}

/// Only Lua knows all its numerals, and a text no longer knows which state it came from.
double NumeralValue(const std::string& text)
{
    // Keeps nothing from one call to the next: the stack is put back as it was.
    thread_local Interpreter scratch;
    const Stack stack(scratch.state);
    stack.Push(text);
    return lua_tonumber(scratch.state, -1);
}

int AppendTraceback(lua_State* state)
{
    luaL_traceback(state, state, lua_tostring(state, 1), 1);
    return 1;
}

} // namespace

const Value::Reference* Value::LiveReference() const
{
    const auto* reference = std::get_if<std::shared_ptr<const Reference>>(&m_data);
    return reference && *reference && !(*reference)->owner.expired() ? reference->get() : nullptr;
}

bool Value::IsNil() const
{
    if (std::holds_alternative<std::shared_ptr<const Reference>>(m_data))
        return !LiveReference();
    return std::holds_alternative<std::monostate>(m_data);
}

bool Value::IsTable() const
{
    const Reference* reference = LiveReference();
    return reference && reference->type == LUA_TTABLE;
}

std::optional<bool> Value::AsBool() const
{
    return Alternative<bool>(m_data);
}

std::optional<double> Value::AsNumber() const
{
    if (const auto integer = Alternative<std::int64_t>(m_data))
        return static_cast<double>(*integer);
    return Alternative<double>(m_data);
}

std::optional<std::string> Value::AsString() const
{
    return Alternative<std::string>(m_data);
}

bool Value::ToBool() const
{
    return AsBool().value_or(!IsNil());
}

double Value::ToNumber() const
{
    if (const auto* text = std::get_if<std::string>(&m_data))
        return NumeralValue(*text);
    return AsNumber().value_or(0.0);
}

int Value::ToInt() const
{
    if (const auto integer = Alternative<std::int64_t>(m_data))
        return static_cast<int>(*integer);
    const double number = ToNumber();
    return std::abs(number) < kIntegerRange ? static_cast<int>(std::llround(number)) : 0;
}

std::string Value::ToText() const
{
    if (const auto integer = Alternative<std::int64_t>(m_data))
        return std::to_string(*integer);
    if (const auto number = Alternative<double>(m_data))
        return FloatText(*number);
    return AsString().value_or("");
}

Value Value::operator[](std::string_view key) const
{
    return Field(std::string(key));
}

Value Value::operator[](int index) const
{
    return Field(index);
}

Value Value::Field(const Value& key) const
{
    if (!IsTable())
        return {};
    lua_State* state = LiveReference()->state;
    const Stack stack(state);
    stack.Push(*this);
    stack.Push(key);
    lua_rawget(state, -2);
    return stack.Read(-1);
}

int Value::Length() const
{
    if (!IsTable())
        return 0;
    lua_State* state = LiveReference()->state;
    const Stack stack(state);
    stack.Push(*this);
    const lua_Unsigned length = lua_rawlen(state, -1);
    return std::in_range<int>(length) ? static_cast<int>(length) : 0;
}

std::vector<std::pair<Value, Value>> Value::Pairs() const
{
    if (!IsTable())
        return {};
    lua_State* state = LiveReference()->state;
    const Stack stack(state);
    stack.Push(*this);

    std::vector<std::pair<Value, Value>> pairs;
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1))
        pairs.emplace_back(stack.Read(-2), stack.Read(-1));
    return pairs;
}

std::vector<Value> Value::Tables() const
{
    std::vector<Value> tables;
    for (auto& [key, value] : Pairs())
    {
        if (value.IsTable())
            tables.push_back(std::move(value));
    }
    return tables;
}

Result Value::Call(const std::vector<Value>& arguments) const
{
    return Invoke(arguments, false);
}

Result Value::CallWithTraceback(const std::vector<Value>& arguments) const
{
    return Invoke(arguments, true);
}

Result Value::Invoke(const std::vector<Value>& arguments, bool withTraceback) const
{
    if (!LiveReference())
        return {.error = "attempt to call a value that is not a function"};
    lua_State* state = LiveReference()->state;
    const int argumentCount = static_cast<int>(arguments.size());
    const Stack stack(state, argumentCount);

    lua_pushcfunction(state, AppendTraceback);
    const int handler = withTraceback ? lua_gettop(state) : 0;
    stack.Push(*this);
    for (const Value& argument : arguments)
        stack.Push(argument);
    return stack.Outcome(lua_pcall(state, argumentCount, 1, handler));
}

} // namespace lua
