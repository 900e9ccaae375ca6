#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every conversion between numbers and text. None depends on the locale.

/// The decimal integer that `text` starts with, after white space and a sign; the rest is ignored ("12abc" is 12).
/// Nothing when there is none or it is out of range. `length` receives the number of characters used.
QCORE_API std::optional<int> TryParseInt(std::string_view text, std::size_t* length = nullptr);

/// The same for a float in decimal, exponent or hexadecimal form, or "inf", "infinity" or "nan" in any case.
QCORE_API std::optional<float> TryParseFloat(std::string_view text, std::size_t* length = nullptr);

/// The decimal integer that `text` holds, with nothing but white space around it: "12abc", "1.5" and "0x10" give
/// nothing, as does a number out of range.
QCORE_API std::optional<int> TryParseWholeInt(std::string_view text);

/// The same for a finite float in any form that `TryParseFloat` reads: "inf", "nan" and "1.5kg" give nothing.
QCORE_API std::optional<float> TryParseWholeFloat(std::string_view text);

/// As `TryParseInt`, but throws `std::invalid_argument` or `std::out_of_range` like `std::stoi`.
QCORE_API int ParseInt(std::string_view text);

/// As `TryParseFloat`, but throws `std::invalid_argument` or `std::out_of_range` like `std::stof`.
QCORE_API float ParseFloat(std::string_view text);

/// Reads "%f,%f,..." into `values` and returns how many were read; the others keep their values. White space may
/// precede a number but not a comma. `length` receives the number of characters up to the end of the last one read.
QCORE_API std::size_t ScanFloats(std::string_view text, std::span<float> values, std::size_t* length = nullptr);

/// Like "%f", or "%.2f" and so on: 1.5 is "1.500000".
QCORE_API std::string FormatFixed(double value, int decimals = 6);

/// `FormatFixed(value)` written over `text`, whose storage is kept, so that a text written again and again allocates
/// only when it grows.
QCORE_API void AssignFixed(std::string& text, float value);

/// Like "%g" and a default stream, six significant digits: "1.5", "3", "1.23457e+06".
QCORE_API std::string FormatGeneral(double value);

/// Each value as `FormatGeneral` gives it, with `separator` between them.
QCORE_API std::string JoinGeneral(std::span<const float> values, std::string_view separator = ",");

/// Each value as `FormatFixed` gives it, with `separator` between them.
QCORE_API std::string JoinFixed(std::span<const float> values, std::string_view separator = ",", int decimals = 6);

/// Drops the fraction. NaN and values out of range, for which a cast is undefined, give `INT_MIN`.
QCORE_API int TruncateToInt(double value);
