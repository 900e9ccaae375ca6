#pragma once

#include "qVectors.h"

#include <cstdint>
#include <string>
#include <utility>

enum class VariantKind : std::int32_t
{
    Number,
    Boolean,
    String,
    Vec3,
    Vec2,
};

/// The result of a registered function or an expression. Only the field that `type` names counts.
struct VariantValue
{
    VariantKind type = VariantKind::Number;
    float number = 0.0f;
    bool boolean = false;
    std::string text;
    Vec3 vec3;
    Vec2 vec2;

    static VariantValue FromNumber(float value) { return {.type = VariantKind::Number, .number = value}; }
    static VariantValue FromBool(bool value) { return {.type = VariantKind::Boolean, .boolean = value}; }
    static VariantValue FromString(std::string value)
    {
        return {.type = VariantKind::String, .text = std::move(value)};
    }
    static VariantValue FromVec3(const Vec3& value) { return {.type = VariantKind::Vec3, .vec3 = value}; }
    static VariantValue FromVec2(const Vec2& value) { return {.type = VariantKind::Vec2, .vec2 = value}; }

    /// Becomes `FromNumber(value)`, keeping the storage of its text.
    void SetNumber(float value)
    {
        type = VariantKind::Number;
        number = value;
        boolean = false;
        text.clear();
        vec3 = {};
        vec2 = {};
    }

    bool operator==(const VariantValue&) const = default;
};

/// A Number with six decimals, "true" or "false", a String itself, a vector as `Vec3ToText` and `Vec2ToText` give it.
QCORE_API std::string VariantAsText(const VariantValue& value);

/// `VariantAsText` written over `text`, whose storage is kept: a Number's text then allocates only when it grows.
QCORE_API void AssignVariantText(std::string& text, const VariantValue& value);

/// A Number itself, or the number that a String starts with. Everything else, even Boolean true, is 0.
QCORE_API float VariantAsNumber(const VariantValue& value);

/// True for Boolean true, a Number other than 0 and the String "true".
QCORE_API bool VariantAsBool(const VariantValue& value);

/// The components with six significant digits, joined by commas: "1,0.25,1.23457e+06".
QCORE_API std::string Vec3ToText(const Vec3& value);
QCORE_API std::string Vec2ToText(const Vec2& value);
