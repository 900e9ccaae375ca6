/*
 * Converts single values between Lua and text, and puts finished Lua text on disk.
 */
#include "graph/files/qLuaText.h"

#include "platform/qFiles.h"
#include "qLua.h"
#include "qNumberText.h"
#include "qText.h"

#include <charconv>
#include <cmath>
#include <iostream>

std::string SettingText(const lua::Value& value)
{
    const std::optional<bool> flag = value.AsBool();
    return flag ? BoolText(*flag) : value.ToText();
}

std::string LuaNumeral(double number)
{
    if (std::isnan(number))
        return "0";
    // Lua has no word for infinity, but a numeral too large for a double reads as one.
    if (std::isinf(number))
        return number > 0 ? "1e999" : "-1e999";
    return FormatGeneral(number);
}

bool IsDecimalNumeral(std::string_view text)
{
    // With the words "inf" and "nan" ruled out, this is exactly the form that from_chars reads.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return false;
    double number = 0.0;
    const char* const end = text.data() + text.size();
    // The characters alone are not enough: "1-2" passes the test above, but reading stops after
    // the 1. Only the stopping place counts, so "1e999" is accepted though it overflows.
    return std::from_chars(text.data(), end, number).ptr == end;
}

std::string NumeralOrString(std::string_view text)
{
    return IsDecimalNumeral(text) ? std::string(text) : QuoteLuaString(text);
}

bool WriteLuaFile(const std::filesystem::path& path, std::string_view text, std::string* reason)
{
    std::string problem;
    // The reason goes to a local first, so that it can be printed even when the caller passes no
    // `reason`.
    if (ReplaceFile(path, text, &problem))
        return true;
    std::cerr << "[Lua] Failed to write " << EscapeControlCharacters(path.string()) << ": "
              << EscapeControlCharacters(problem) << '\n';
    if (reason)
        *reason = std::move(problem);
    return false;
}
