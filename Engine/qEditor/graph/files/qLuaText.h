#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lua
{
class Value;
}

// Values on their way between Lua and the texts of graphs, for graph files, scripts, templates and variables files.

/// The text in which a node or a variable keeps `value`. Unlike Lua's own conversion it spells out a boolean.
std::string SettingText(const lua::Value& value);

/// A number with six significant digits. Lua has no numeral for NaN, so that is written as 0.
std::string LuaNumeral(double number);

/// Whether `text` is digits with an optional minus sign, decimal point and exponent, and nothing else.
bool IsDecimalNumeral(std::string_view text);

/// `text` itself when it is a decimal numeral, else a string literal: either way a value and never code.
std::string NumeralOrString(std::string_view text);

/// Appends the parts and the line end of graph files and graph scripts, which is CR LF on every platform.
template <typename... Parts>
void AppendLine(std::string& text, const Parts&... parts)
{
    ((text += parts), ...);
    text += "\r\n";
}

/// Replaces the file. A failure is reported on standard error, leaves the old file whole, says why in `reason` and
/// returns false.
bool WriteLuaFile(const std::filesystem::path& path, std::string_view text, std::string* reason = nullptr);
