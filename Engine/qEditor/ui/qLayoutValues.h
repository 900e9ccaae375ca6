#pragma once

// How values are spelled in the Lua files of the designed interface, and how they are read back.

#include "qLuaValue.h"

#include <imgui.h>

#include <array>
#include <string>

/// Entries 1 and 2 of a table; what is missing is 0.
ImVec2 ReadVec2(const lua::Value& value);
/// Entries 1 to 4 of a table; what is missing is taken from opaque black.
ImVec4 ReadColor4(const lua::Value& value);
/// `ReadColor4`, packed.
ImU32 ReadColor(const lua::Value& value);
/// A packed colour as "{ r, g, b, a }", each from 0 to 1.
std::string WriteColor(ImU32 color);

/// The first three numbers of "1, 0.5, -2". One that is missing or malformed is 0.
std::array<float, 3> ParseFloatList(const std::string& text);

/// The kinds of value that a key can have. `Write` gives a field as Lua source; `Read` sets the field from the key's
/// value, or to the kind's `fallback` when the key is absent or holds something else.
namespace layout
{

struct Text
{
    std::string fallback;
    static std::string Write(const std::string& text);
    void Read(const lua::Value& value, std::string& text) const;
};

/// Prose, which reads better in long brackets than with its quotes escaped.
struct LongText : Text
{
    static std::string Write(const std::string& text);
};

struct Flag
{
    bool fallback = false;
    static std::string Write(bool flag);
    void Read(const lua::Value& value, bool& flag) const;
};

/// Six significant digits.
struct Number
{
    float fallback = 0.0f;
    static std::string Write(float number);
    void Read(const lua::Value& value, float& number) const;
};

/// A fraction is rounded; of a larger number the low 32 bits are kept.
template <typename Int = int>
struct Integer
{
    Int fallback = 0;
    static std::string Write(Int number) { return std::to_string(number); }
    void Read(const lua::Value& value, Int& number) const
    {
        number = value.AsNumber() ? static_cast<Int>(value.ToInt()) : fallback;
    }
};

/// An `int` or `float` that is written in quotes and read with or without them. An `int` drops a fraction.
template <typename T>
struct QuotedNumber
{
    T fallback = 0;
    static std::string Write(T number);
    void Read(const lua::Value& value, T& number) const;
};

/// Three numbers in one text.
struct FloatList
{
    static std::string Write(const std::array<float, 3>& numbers);
    static void Read(const lua::Value& value, std::array<float, 3>& numbers);
};

struct Vector
{
    ImVec2 fallback;
    static std::string Write(const ImVec2& vector);
    void Read(const lua::Value& value, ImVec2& vector) const { vector = value.IsTable() ? ReadVec2(value) : fallback; }
};

struct Color
{
    static std::string Write(ImU32 color) { return WriteColor(color); }
    static void Read(const lua::Value& value, ImU32& color) { color = ReadColor(value); }
};

/// `Kind`, except that a key which holds no table leaves the field as it is.
template <typename Kind>
struct IfGiven : Kind
{
    void Read(const lua::Value& value, auto& field) const
    {
        if (value.IsTable())
            Kind::Read(value, field);
    }
};

/// Each as `Number` writes it, with ", " between them.
std::string JoinNumbers(std::initializer_list<float> numbers);

} // namespace layout
