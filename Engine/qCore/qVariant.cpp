/*
 * Turns a VariantValue into text, a number or a truth value by switching on its kind, so fields
 * left over from another kind are not looked at. A Number goes through AssignFixed and a vector
 * through JoinGeneral, so 0.25 reads "0.250000" alone but "0.25" as a component.
 */
#include "qVariant.h"

#include "qNumberText.h"
#include "qText.h"

#include <array>

std::string VariantAsText(const VariantValue& value)
{
    switch (value.type)
    {
    case VariantKind::Number:
    {
        std::string text;
        AssignFixed(text, value.number);
        return text;
    }
    case VariantKind::Boolean:
        return BoolText(value.boolean);
    case VariantKind::String:
        return value.text;
    case VariantKind::Vec3:
        return Vec3ToText(value.vec3);
    case VariantKind::Vec2:
        return Vec2ToText(value.vec2);
    }
    return {};
}

void AssignVariantText(std::string& text, const VariantValue& value)
{
    // A Boolean's or vector's text is built apart and moved in, so the buffer of `text` may be
    // replaced.
    if (value.type == VariantKind::Number)
        AssignFixed(text, value.number);
    else if (value.type == VariantKind::String)
        text = value.text;
    else
        text = VariantAsText(value);
}

float VariantAsNumber(const VariantValue& value)
{
    switch (value.type)
    {
    case VariantKind::Number:
        return value.number;
    case VariantKind::String:
        // "abc" gives 0 just as "0" does; callers cannot tell them apart.
        return TryParseFloat(value.text).value_or(0.0f);
    default:
        return 0.0f;
    }
}

bool VariantAsBool(const VariantValue& value)
{
    switch (value.type)
    {
    case VariantKind::Number:
        return value.number != 0.0f;
    case VariantKind::Boolean:
        return value.boolean;
    case VariantKind::String:
        // An exact match: "True" and "1" are false, though AssignFromText takes "1" as true.
        return value.text == "true";
    default:
        return false;
    }
}

std::string Vec3ToText(const Vec3& value)
{
    return JoinGeneral(std::array{value.x, value.y, value.z});
}

std::string Vec2ToText(const Vec2& value)
{
    return JoinGeneral(std::array{value.x, value.y});
}
