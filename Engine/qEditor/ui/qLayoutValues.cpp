#include "ui/qLayoutValues.h"

#include "qEditorGlobals.h"
#include "qNumberText.h"
#include "qText.h"
#include "ui/IUIContext.h"

#include <cmath>
#include <limits>

namespace
{

float FloatOr(const lua::Value& value, float fallback)
{
    return static_cast<float>(value.AsNumber().value_or(fallback));
}

std::optional<double> ParseLeadingNumber(const std::string& text)
{
    // A float holds only 24 bits of an integer.
    std::size_t length = 0;
    if (const std::optional<int> integer = TryParseInt(text, &length); integer && length == text.size())
        return *integer;
    return TryParseFloat(text);
}

} // namespace

ImVec2 ReadVec2(const lua::Value& value)
{
    return {FloatOr(value[1], 0.0f), FloatOr(value[2], 0.0f)};
}

ImVec4 ReadColor4(const lua::Value& value)
{
    return {FloatOr(value[1], 0.0f), FloatOr(value[2], 0.0f), FloatOr(value[3], 0.0f), FloatOr(value[4], 1.0f)};
}

ImU32 ReadColor(const lua::Value& value)
{
    return g_UIContext->ColorConvertFloat4ToU32(ReadColor4(value));
}

std::string WriteColor(ImU32 color)
{
    const ImVec4 channels = g_UIContext->ColorConvertU32ToFloat4(color);
    return "{ " + layout::JoinNumbers({channels.x, channels.y, channels.z, channels.w}) + " }";
}

std::array<float, 3> ParseFloatList(const std::string& text)
{
    const std::vector<std::string> items = SplitList(text);
    std::array<float, 3> numbers{};
    for (std::size_t i = 0; i < std::min(items.size(), numbers.size()); ++i)
        numbers[i] = TryParseFloat(items[i]).value_or(0.0f);
    return numbers;
}

namespace layout
{

std::string Text::Write(const std::string& text)
{
    return QuoteLuaString(text);
}

void Text::Read(const lua::Value& value, std::string& text) const
{
    text = value.AsString().value_or(fallback);
}

std::string LongText::Write(const std::string& text)
{
    const bool wantsBrackets = text.find_first_of("\"\\") != std::string::npos;
    // Long brackets end at the first "]]", swallow a leading line break and turn every line end into a line feed.
    const bool survivesBrackets = text.find("]]") == std::string::npos && !text.ends_with(']') &&
                                  !text.starts_with('\n') && text.find('\r') == std::string::npos;
    return wantsBrackets && survivesBrackets ? "[[" + text + "]]" : QuoteLuaString(text);
}

std::string Flag::Write(bool flag)
{
    return BoolText(flag);
}

void Flag::Read(const lua::Value& value, bool& flag) const
{
    flag = value.AsBool().value_or(fallback);
}

std::string Number::Write(float number)
{
    // To Lua, "-inf" and "-nan" negate an unset variable, an error that would cost the whole file.
    if (std::isnan(number))
        return "0/0";
    if (std::isinf(number))
        return number > 0.0f ? "1/0" : "-1/0";
    return FormatGeneral(number);
}

void Number::Read(const lua::Value& value, float& number) const
{
    number = FloatOr(value, fallback);
}

template <typename T>
std::string QuotedNumber<T>::Write(T number)
{
    return QuoteLuaString(std::is_integral_v<T> ? std::to_string(number) : FormatGeneral(number));
}

template <typename T>
void QuotedNumber<T>::Read(const lua::Value& value, T& number) const
{
    const std::optional<std::string> text = value.AsString();
    const std::optional<double> read = text ? ParseLeadingNumber(*text) : value.AsNumber();
    const bool fits = read && *read >= std::numeric_limits<T>::lowest() && *read <= std::numeric_limits<T>::max();
    number = fits ? static_cast<T>(*read) : fallback;
}

template struct QuotedNumber<int>;
template struct QuotedNumber<float>;

std::string FloatList::Write(const std::array<float, 3>& numbers)
{
    return QuoteLuaString(JoinGeneral(numbers, ", "));
}

void FloatList::Read(const lua::Value& value, std::array<float, 3>& numbers)
{
    numbers = ParseFloatList(value.AsString().value_or(""));
}

std::string Vector::Write(const ImVec2& vector)
{
    return "{ " + JoinNumbers({vector.x, vector.y}) + " }";
}

std::string JoinNumbers(std::initializer_list<float> numbers)
{
    std::string text;
    for (const float number : numbers)
        text += (text.empty() ? "" : ", ") + Number::Write(number);
    return text;
}

} // namespace layout
