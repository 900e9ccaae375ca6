#include "graph/qVariableStorage.h"

#include "graph/qGraphNames.h"
#include "qVariableText.h"

#include <deque>
#include <utility>

RegisteredVar PointAt(VariableValue& storage)
{
    return std::visit([]<typename T>(T& value) { return RegisteredVar{&value, VarTypeOf<T>()}; }, storage);
}

namespace
{

/// What `KeepVariable` keeps. Never reset: the program-wide registry, which outlives every reset of the editor, points
/// into it. A deque, so that what is added later moves nothing.
std::deque<VariableValue> g_keptValues;

} // namespace

RegisteredVar KeepVariable(VariableValue value)
{
    return PointAt(g_keptValues.emplace_back(std::move(value)));
}

namespace
{

/// An empty `VariableValue` of the alternative whose type graphs name `valueType`; nothing when none is.
template <std::size_t... Alternative>
std::optional<VariableValue> EmptyVariableOf(std::string_view valueType, std::index_sequence<Alternative...>)
{
    std::optional<VariableValue> value;
    const auto isNamed = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
        using T = std::variant_alternative_t<Index, VariableValue>;
        if (valueType != TraitsOf(VarTypeOf<T>()).valueType)
            return false;
        value.emplace(std::in_place_index<Index>);
        return true;
    };
    (isNamed(std::integral_constant<std::size_t, Alternative>{}) || ...);
    return value;
}

} // namespace

std::optional<VariableValue> ReadVariableLeniently(std::string_view valueType, const std::string& text, bool& isRead)
{
    std::optional<VariableValue> value =
        EmptyVariableOf(valueType, std::make_index_sequence<std::variant_size_v<VariableValue>>{});
    const RegisteredVar variable = value ? PointAt(*value) : RegisteredVar{};
    isRead = value && TraitsOf(variable.type).readLenient(variable, text);
    return value;
}

std::optional<VariableValue> ReadScalarVariable(std::string_view type, const lua::Value& value)
{
    if (type == ValueType::kBool)
        return value.ToBool();
    if (type == ValueType::kInt)
        return value.ToInt();
    if (type == ValueType::kFloat)
        return static_cast<float>(value.ToNumber());
    if (type == ValueType::kString)
        return value.ToText();
    return std::nullopt;
}
