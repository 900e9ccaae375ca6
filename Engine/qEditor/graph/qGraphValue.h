#pragma once

#include "qChangeStamp.h"
#include "qText.h"
#include "qVariableRegistry.h"
#include "qVariant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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

/// `into = from`, for a value that is written over and over. A value without text, the everyday one, copies no text.
inline void AssignGraphValue(GraphValue& into, const GraphValue& from)
{
    into.kind = from.kind;
    into.scalar = from.scalar;
    into.vec3 = from.vec3;
    into.vec2 = from.vec2;
    if (from.text.empty())
        into.text.clear();
    else
        into.text = from.text;
}

/// A graph's variables by name.
///
/// A value may be written in place through what `operator[]` and `Find` give: that stays valid until a variable is
/// removed. `Stamp` changes whenever a variable is added or removed and on every copy or move, so a pointer to a value
/// that was taken at one stamp may be kept and used while the map's stamp is the same.
class GraphVariables
{
    using Map = std::unordered_map<std::string, GraphValue>;

public:
    /// Adds an Empty value when there is none.
    GraphValue& operator[](const std::string& name)
    {
        const auto [found, isNew] = m_values.try_emplace(name);
        if (isNew)
            m_stamp.Renew();
        return found->second;
    }

    void insert_or_assign(const std::string& name, GraphValue value) { (*this)[name] = std::move(value); }

    /// Null when there is none.
    const GraphValue* Find(const std::string& name) const
    {
        const auto found = m_values.find(name);
        return found == m_values.end() ? nullptr : &found->second;
    }
    GraphValue* Find(const std::string& name) { return const_cast<GraphValue*>(std::as_const(*this).Find(name)); }

    /// Throws `std::out_of_range` when there is none.
    const GraphValue& at(const std::string& name) const { return m_values.at(name); }
    bool contains(const std::string& name) const { return m_values.contains(name); }

    void erase(const std::string& name)
    {
        m_values.erase(name);
        m_stamp.Renew();
    }
    void clear()
    {
        m_values.clear();
        m_stamp.Renew();
    }

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }
    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }

    std::uint64_t Stamp() const { return m_stamp.Value(); }

private:
    Map m_values;
    ChangeStamp m_stamp;
};

/// Null when there is none.
inline const GraphValue* FindVariable(const GraphVariables& variables, const std::string& name)
{
    return variables.Find(name);
}

/// A number itself, 1 or 0 for a Bool, 0 for a vector or an Empty value. Nothing for a String that is no number.
std::optional<float> TryGraphValueToFloat(const GraphValue& value);

/// As `TryGraphValueToFloat`, but a String that is no number throws like `std::stof`.
float GraphValueToFloat(const GraphValue& value);

/// Every Number becomes a Float.
GraphValue VariantToGraphValue(const VariantValue& value);

/// `VariantToGraphValue` written over `into`, which keeps its text's storage for a value without text.
inline void AssignVariantToGraphValue(GraphValue& into, const VariantValue& value)
{
    if (value.type != VariantKind::Number)
    {
        into = VariantToGraphValue(value);
        return;
    }
    into.kind = GraphValueKind::Float;
    into.scalar = {.asFloat = value.number};
    into.text.clear();
    into.vec3 = {};
    into.vec2 = {};
}

/// An Int becomes a Number, and an Empty value the empty String.
VariantValue GraphValueToVariant(const GraphValue& value);

VariantValue MakeStringVariant(const std::string& text);

/// "Number", "Boolean", "String", "Vec3" or "Vec2".
const char* VariantTypeName(const VariantValue& value);

/// Throws `std::invalid_argument`, naming the text and the type, when a lenient reading of an int or float gave nothing
/// (`isRead` false). Graphs have always refused such a number, while a vector with numbers missing is zeros.
void RefuseUnreadNumber(std::string_view typeName, const std::string& text, bool isRead);

/// Reads `text` as the `ValueType` given, by the lenient reading of `ReadValueLeniently`: a vector with numbers
/// missing is zeros, and any other type gives a String. An int or float that is no number throws, by
/// `RefuseUnreadNumber`.
VariantValue ParseVariantByType(const std::string& text, std::string_view typeName);

/// As `ParseVariantByType`, but nothing where the type's default had to stand in: a bad number, or a vector with
/// components missing.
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
