#include "graph/qVariableStorage.h"

#include "graph/qGraphNames.h"

#include <deque>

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
