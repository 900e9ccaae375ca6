#pragma once

#include "qVariableRegistry.h"
#include "qVariant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

enum class GraphValueKind : std::int32_t
{
    Empty,
    Bool,
    Int,
    Float,
    String,
    Vec3,
    Vec2,
};

/// A value inside a running graph. Unlike `VariantValue` it tells an int from a float and can be empty.
struct GraphValue
{
    union Scalar
    {
        int asInt = 0;
        bool asBool;
        float asFloat;
    };

    GraphValueKind kind = GraphValueKind::Empty;
    Scalar scalar;
    std::string text;
    Vec3 vec3;
    Vec2 vec2;

    GraphValue() = default;
    explicit GraphValue(bool value) : kind(GraphValueKind::Bool), scalar{.asBool = value} {}
    explicit GraphValue(int value) : kind(GraphValueKind::Int), scalar{.asInt = value} {}
    explicit GraphValue(float value) : kind(GraphValueKind::Float), scalar{.asFloat = value} {}
    explicit GraphValue(std::string value) : kind(GraphValueKind::String), text(std::move(value)) {}
    explicit GraphValue(const char* value) : GraphValue(std::string(value)) {}
    explicit GraphValue(const Vec3& value) : kind(GraphValueKind::Vec3), vec3(value) {}
    explicit GraphValue(const Vec2& value) : kind(GraphValueKind::Vec2), vec2(value) {}

    /// "true", "3", "2.500000", the text itself, "1,2,3"; empty for an Empty value.
    std::string ToText() const;
};

using GraphVariables = std::unordered_map<std::string, GraphValue>;

/// Null when there is none.
const GraphValue* FindVariable(const GraphVariables& variables, const std::string& name);

/// A number itself, 1 or 0 for a Bool, 0 for a vector or an Empty value. Nothing for a String that is no number.
std::optional<float> TryGraphValueToFloat(const GraphValue& value);

/// As `TryGraphValueToFloat`, but a String that is no number throws like `std::stof`.
float GraphValueToFloat(const GraphValue& value);

/// Every Number becomes a Float.
GraphValue VariantToGraphValue(const VariantValue& value);

/// An Int becomes a Number, and an Empty value the empty String.
VariantValue GraphValueToVariant(const GraphValue& value);

VariantValue MakeStringVariant(const std::string& text);

/// "Number", "Boolean", "String", "Vec3" or "Vec2".
const char* VariantTypeName(const VariantValue& value);

/// Reads `text` as the `ValueType` given. A bad int or float throws like `std::stoi` and `std::stof`; components
/// missing from a vector are 0; any other type gives a String.
VariantValue ParseVariantByType(const std::string& text, std::string_view typeName);

/// As `ParseVariantByType`, but nothing for a bad number or a vector with components missing.
std::optional<VariantValue> TryParseVariantByType(const std::string& text, std::string_view typeName);

/// The value at `storage`. Lists give the empty String.
VariantValue RegisteredVarToVariant(VarType type, const void* storage);

/// The same, but an int stays an Int.
GraphValue RegisteredVarToGraphValue(const RegisteredVar& var);

/// The variable's value with six decimals for every float; "<unsupported>" for a list.
std::string RegisteredVarToString(const RegisteredVar& var);

/// The `ValueType` of a registered variable; `ValueType::kUnknown` for a list.
const char* ValueTypeOf(VarType type);

/// What a new variable or setter of that `ValueType` starts with: false, zero or the empty text.
const char* DefaultValueText(std::string_view typeName);

/// 3 for "vec3", 2 for "vec2" and 0 for any other `ValueType`.
std::size_t ComponentCount(std::string_view typeName);
