#pragma once

#include "qNumberText.h"
#include "qText.h"
#include "qVectors.h"

#include <string>

/// Turns an argument text into a `T`. Defined for exactly the types that a registered function may take.
template <typename T>
struct AutoParser;

template <>
struct AutoParser<int>
{
    /// Throws when the text does not start with a number in range.
    static int Parse(const std::string& text) { return ParseInt(text); }
};

template <>
struct AutoParser<float>
{
    /// Throws when the text does not start with a number in range.
    static float Parse(const std::string& text) { return ParseFloat(text); }
};

template <>
struct AutoParser<bool>
{
    /// True for exactly "true" and "1".
    static bool Parse(const std::string& text) { return ParseBool(text); }
};

template <>
struct AutoParser<std::string>
{
    static std::string Parse(const std::string& text) { return text; }
};

template <>
struct AutoParser<Vec3>
{
    /// "1,2,3", with nothing after the last number; otherwise the zero vector. Reports an empty text.
    QEDITOR_API static Vec3 Parse(const std::string& text);
};

template <>
struct AutoParser<Vec2>
{
    /// "1,2", with nothing after the last number; otherwise the zero vector.
    QEDITOR_API static Vec2 Parse(const std::string& text);
};
