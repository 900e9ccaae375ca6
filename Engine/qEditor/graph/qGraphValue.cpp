#include "graph/qGraphValue.h"

#include "graph/qGraphNames.h"
#include "qNumberText.h"
#include "qText.h"
#include "qVariableText.h"

#include <array>
#include <stdexcept>

namespace
{

// The span only borrows `storage`, which must hold at least `count` consecutive floats and outlive
// it.
std::span<const float> FloatsAt(const void* storage, std::size_t count)
{
    return {static_cast<const float*>(storage), count};
}

} // namespace

std::string GraphValue::ToText() const
{
    // An Int skips the variant to keep all its digits: as a float, 16777217 would print as
    // 16777216.
    return kind == GraphValueKind::Int ? std::to_string(scalar.asInt) : VariantAsText(GraphValueToVariant(*this));
}

std::optional<float> TryGraphValueToFloat(const GraphValue& value)
{
    // A String has to branch off here, since `GraphValueToFloat` throws on text that is no number.
    return value.kind == GraphValueKind::String ? TryParseFloat(value.text) : GraphValueToFloat(value);
}

float GraphValueToFloat(const GraphValue& value)
{
    // `kind` tells which member of the union was written, so each case may read only its own.
    switch (value.kind)
    {
    case GraphValueKind::Bool:
        return value.scalar.asBool ? 1.0f : 0.0f;
    case GraphValueKind::Int:
        return static_cast<float>(value.scalar.asInt);
    case GraphValueKind::Float:
        return value.scalar.asFloat;
    case GraphValueKind::String:
        return ParseFloat(value.text);
    default:
        return 0.0f;
    }
}

GraphValue VariantToGraphValue(const VariantValue& value)
{
    switch (value.type)
    {
    case VariantKind::Number:
        return GraphValue(value.number);
    case VariantKind::Boolean:
        return GraphValue(value.boolean);
    case VariantKind::String:
        return GraphValue(value.text);
    case VariantKind::Vec3:
        return GraphValue(value.vec3);
    case VariantKind::Vec2:
        return GraphValue(value.vec2);
    }
    // Reached only by a type outside the cases above; the result is Empty.
    return {};
}

VariantValue GraphValueToVariant(const GraphValue& value)
{
    switch (value.kind)
    {
    case GraphValueKind::Bool:
        return VariantValue::FromBool(value.scalar.asBool);
    case GraphValueKind::Int:
    case GraphValueKind::Float:
        return VariantValue::FromNumber(GraphValueToFloat(value));
    case GraphValueKind::String:
        return MakeStringVariant(value.text);
    case GraphValueKind::Vec3:
        return VariantValue::FromVec3(value.vec3);
    case GraphValueKind::Vec2:
        return VariantValue::FromVec2(value.vec2);
    default:
        return MakeStringVariant("");
    }
}

VariantValue MakeStringVariant(const std::string& text)
{
    return VariantValue::FromString(text);
}

const char* VariantTypeName(const VariantValue& value)
{
    // Indexed by the numeric value of `VariantKind`, so the order here must follow that enum.
    static constexpr std::array kNames = {"Number", "Boolean", "String", "Vec3", "Vec2"};
    const auto kind = static_cast<std::size_t>(value.type);
    return kind < kNames.size() ? kNames[kind] : "Unknown";
}

void RefuseUnreadNumber(std::string_view typeName, const std::string& text, bool isRead)
{
    if (!isRead && (typeName == ValueType::kInt || typeName == ValueType::kFloat))
        throw std::invalid_argument("\"" + text + "\" is no " + std::string(typeName));
}

VariantValue ParseVariantByType(const std::string& text, std::string_view typeName)
{
    TextValue read = ReadValueLeniently(typeName, text);
    RefuseUnreadNumber(typeName, text, read.isRead);
    // A member is not moved implicitly on return, so without the move its text would be copied.
    return std::move(read.value);
}

std::optional<VariantValue> TryParseVariantByType(const std::string& text, std::string_view typeName)
{
    TextValue read = ReadValueLeniently(typeName, text);
    if (!read.isRead)
        return std::nullopt;
    return std::move(read.value);
}

GraphValue RegisteredVarToGraphValue(const RegisteredVar& var)
{
    // Must come before the variant route, which would turn the int into a Float.
    if (const int* integer = var.As<int>())
        return GraphValue(*integer);
    return VariantToGraphValue(RegisteredVarToVariant(var.type, var.ptr));
}

VariantValue RegisteredVarToVariant(VarType type, const void* storage)
{
    return TraitsOf(type).variant(storage);
}

std::string RegisteredVarToString(const RegisteredVar& var)
{
    const VarTypeTraits& traits = TraitsOf(var.type);
    // Types with components are read straight from storage as that many floats; the rest go
    // through a graph value, if their value type has traits.
    if (traits.components > 0)
        return JoinFixed(FloatsAt(var.ptr, traits.components));
    return FindValueTypeTraits(traits.valueType) ? RegisteredVarToGraphValue(var).ToText() : "<unsupported>";
}

const char* ValueTypeOf(VarType type)
{
    return TraitsOf(type).valueType;
}

const char* DefaultValueText(std::string_view typeName)
{
    const VarTypeTraits* traits = FindValueTypeTraits(typeName);
    return traits ? traits->defaultText : "";
}

std::size_t ComponentCount(std::string_view typeName)
{
    return typeName == ValueType::kVec3 ? 3 : typeName == ValueType::kVec2 ? 2 : 0;
}
