#include "graph/qVariableStorage.h"

#include "graph/qGraphNames.h"

#include <deque>

RegisteredVar PointAt(VariableValue& storage)
{
    return std::visit([]<typename T>(T& value) { return RegisteredVar{&value, VarTypeOf<T>()}; }, storage);
}

RegisteredVar KeepVariable(VariableValue value)
{
    static std::deque<VariableValue> kept;
    return PointAt(kept.emplace_back(std::move(value)));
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
