/*
 * Reads numbers with `std::from_chars` and writes them with `std::to_chars`, which ignore the
 * locale. Parsing first yields a `LeadingNumber`, holding the value, the characters used and the
 * error; the public functions differ in how they judge it, giving nothing, throwing or demanding
 * that only white space follows. Formatting goes through a stack buffer large enough for any
 * double at the greatest precision allowed here.
 */
#include "qNumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
constexpr int kGeneralDigits = 6;
constexpr int kFixedDecimals = 6;
// `FormatBuffer` is sized by this: a sign, 309 integer digits, a point and 64 decimals make its
// 375 characters. `FormatFixed` clamps to it.
constexpr int kMaxDecimals = 64;

/// A sign, every integer digit of the largest double, a point and the decimals.
using FormatBuffer = std::array<char, 3 + std::numeric_limits<double>::max_exponent10 + kMaxDecimals>;

template <typename Number>
struct LeadingNumber
{
    Number value{};
    // Counted from the start of the whole text, lead-in included. It means something only when
    // there is no error.
    std::size_t length = 0;
    std::errc error = std::errc::invalid_argument;

    explicit operator bool() const { return error == std::errc{}; }
};

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Skips what the C library allows before a number and `from_chars` does not: white space and a plus sign.
std::string_view SkipLeadIn(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    // "+5" becomes "5", but "+-5" keeps its plus, so that the conversion rejects it instead of
    // reading -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

bool IsHexFloat(std::string_view unsignedText)
{
    if (!unsignedText.starts_with("0x") && !unsignedText.starts_with("0X"))
        return false;
    // A digit must follow the prefix, directly or after a point, as in "0x1p3" and "0x.8".
    // Otherwise, as in "0xg", the text is read as a decimal 0 that ends before the "x".
    const std::size_t firstDigit = unsignedText.substr(2).starts_with('.') ? 3 : 2;
    return firstDigit < unsignedText.size() && IsHexDigit(unsignedText[firstDigit]);
}

/// Converts `digits`, the tail of `text` at which the number starts.
template <typename Number, typename Form>
LeadingNumber<Number> Convert(std::string_view text, std::string_view digits, Form form)
{
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, form);
    // Measured from `text`, not `digits`: "  42kg" gives a length of 4.
    return {value, static_cast<std::size_t>(end - text.data()), error};
}

LeadingNumber<int> ReadInt(std::string_view text)
{
    return Convert<int>(text, SkipLeadIn(text), 10);
}

/// Starts with a digit that no lead-in, sign or hexadecimal prefix can precede: "2.500000", but not "0x1p3".
bool StartsPlainDecimal(std::string_view text)
{
    // A leading zero counts only with a point behind it, which keeps "0x1p3" out. A lone "0" takes
    // the longer way to the same result.
    return !text.empty() && ((text[0] >= '1' && text[0] <= '9') || (text.starts_with("0.")));
}

template <typename Real>
LeadingNumber<Real> ReadReal(std::string_view text)
{
    // Most texts, such as those that graphs pass to functions, are plain decimals and need no look at their start.
    if (StartsPlainDecimal(text))
        return Convert<Real>(text, text, std::chars_format::general);

    const std::string_view digits = SkipLeadIn(text);
    const bool negative = digits.starts_with('-');
    const std::string_view magnitude = digits.substr(negative ? 1 : 0);
    if (!IsHexFloat(magnitude))
        return Convert<Real>(text, digits, std::chars_format::general);

    // `from_chars` accepts no "0x", so the prefix is cut and the sign applied afterwards: "-0x1p3"
    // is read as "1p3", which is 8, and becomes -8.
    LeadingNumber<Real> number = Convert<Real>(text, magnitude.substr(2), std::chars_format::hex);
    if (negative)
        number.value = -number.value;
    return number;
}

/// Like "%f" in a scan, which takes a number beyond the range of a float as infinity or zero.
LeadingNumber<float> ReadSaturatedFloat(std::string_view text)
{
    const LeadingNumber<float> number = ReadReal<float>(text);
    if (number.error != std::errc::result_out_of_range)
        return number;
    // "1e50" overflows a float but not a double, so it is read again as a double and narrowed to
    // infinity.
    const LeadingNumber<double> wide = ReadReal<double>(text);
    return {static_cast<float>(wide.value), wide.length, wide.error};
}

template <typename Number>
std::optional<Number> ValueOrNothing(const LeadingNumber<Number>& number, std::size_t* length)
{
    // A failed conversion reports 0, even if it had passed over white space or recognised a number
    // out of range.
    if (length)
        *length = number ? number.length : 0;
    return number ? std::optional(number.value) : std::nullopt;
}

template <typename Number>
std::optional<Number> WholeOrNothing(std::string_view text, const LeadingNumber<Number>& number)
{
    if (!number || !std::all_of(text.begin() + number.length, text.end(), IsSpace))
        return std::nullopt;
    return number.value;
}

template <typename Number>
Number ValueOrThrow(const LeadingNumber<Number>& number, const char* conversion)
{
    if (number)
        return number.value;
    // "99999999999" is a number but no `int`, so it ends here; "abc" falls through to the other
    // exception.
    if (number.error == std::errc::result_out_of_range)
        throw std::out_of_range(std::string(conversion) + " argument out of range");
    throw std::invalid_argument(std::string("invalid ") + conversion + " argument");
}

/// The text of `value`, written into `buffer`.
template <typename Real>
std::string_view FormatInto(FormatBuffer& buffer, Real value, std::chars_format format, int precision)
{
    // The error of `to_chars` is not looked at, so the buffer must hold the longest result that
    // `precision` allows.
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr};
}

std::string Format(double value, std::chars_format format, int precision)
{
    FormatBuffer buffer;
    return std::string(FormatInto(buffer, value, format, precision));
}

template <typename Formatter>
std::string Join(std::span<const float> values, std::string_view separator, Formatter format)
{
    std::string text;
    for (const float value : values)
    {
        // An empty text marks the first value, which works because a formatted number is never
        // empty.
        if (!text.empty())
            text += separator;
        text += format(value);
    }
    return text;
}
} // namespace

std::optional<int> TryParseInt(std::string_view text, std::size_t* length)
{
    return ValueOrNothing(ReadInt(text), length);
}

std::optional<float> TryParseFloat(std::string_view text, std::size_t* length)
{
    return ValueOrNothing(ReadReal<float>(text), length);
}

std::optional<int> TryParseWholeInt(std::string_view text)
{
    return WholeOrNothing(text, ReadInt(text));
}

std::optional<float> TryParseWholeFloat(std::string_view text)
{
    const std::optional<float> number = WholeOrNothing(text, ReadReal<float>(text));
    // `from_chars` also accepts "inf" and "nan", which are dropped here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int ParseInt(std::string_view text)
{
    return ValueOrThrow(ReadInt(text), "stoi");
}

float ParseFloat(std::string_view text)
{
    return ValueOrThrow(ReadReal<float>(text), "stof");
}

std::size_t ScanFloats(std::string_view text, std::span<float> values, std::size_t* length)
{
    std::size_t count = 0;
    std::size_t end = 0;
    // The comma must directly follow the number: "1,2 ,3" gives two values and a length of 3.
    while (count < values.size() && (count == 0 || text.substr(end).starts_with(',')))
    {
        const std::size_t start = count == 0 ? 0 : end + 1;
        const LeadingNumber<float> number = ReadSaturatedFloat(text.substr(start));
        // `end` still points behind the last number read, so "1,x" gives a length of 1, without
        // the comma.
        if (!number)
            break;
        values[count++] = number.value;
        end = start + number.length;
    }
    if (length)
        *length = end;
    return count;
}

std::string FormatFixed(double value, int decimals)
{
    // Negative counts become 0, and those above 64 become 64.
    return Format(value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
}

void AssignFixed(std::string& text, float value)
{
    // Fixed notation writes the exact binary value rounded, which a float and the double made of it share; the float's
    // own conversion is the quicker.
    FormatBuffer buffer;
    text.assign(FormatInto(buffer, value, std::chars_format::fixed, kFixedDecimals));
}

std::string FormatGeneral(double value)
{
    return Format(value, std::chars_format::general, kGeneralDigits);
}

std::string JoinGeneral(std::span<const float> values, std::string_view separator)
{
    return Join(values, separator, FormatGeneral);
}

std::string JoinFixed(std::span<const float> values, std::string_view separator, int decimals)
{
    return Join(values, separator, [decimals](float value) { return FormatFixed(value, decimals); });
}

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Both bounds are exact as doubles. The upper one is 2147483648 for a 32-bit `int`, so
    // 2147483647.9 still fits and truncates to 2147483647. NaN fails both comparisons.
    const bool fits = value >= Limits::min() && value < Limits::max() + 1.0;
    return fits ? static_cast<int>(value) : Limits::min();
}
