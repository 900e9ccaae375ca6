#pragma once

// The two directions of a layout file. `Reader` and `Writer` have the same operations, so a function that takes
// `auto& table` lists its keys once for both:
//
//     table.Key("label", button.label, Text{"Button"});

#include "ui/qLayoutValues.h"

#include <string_view>

namespace layout
{

/// How many spaces the keys of a table stand to the right of the line that opens it.
enum class Indent
{
    Flush = 0,
    Nested = 4,
};

/// Sets fields from the keys of a Lua table.
class Reader
{
public:
    explicit Reader(lua::Value table) : m_table(std::move(table)) {}

    lua::Value operator[](std::string_view key) const { return m_table[key]; }

    void Key(std::string_view key, auto& field, const auto& kind) const { kind.Read(m_table[key], field); }
    void RareKey(std::string_view key, auto& field, const auto& kind) const { Key(key, field, kind); }

    /// Without such a table, its fields stay as they are.
    void Table(std::string_view key, Indent, const auto& listKeys) const
    {
        if (Reader inner(m_table[key]); inner.m_table.IsTable())
            listKeys(inner);
    }

    void KeepLastComma() const {}
    void ShiftRight() const {}

private:
    lua::Value m_table;
};

/// Appends the lines of a Lua table to a text.
class Writer
{
public:
    explicit Writer(std::string& text, int indent = 0) : m_text(text), m_indent(indent) {}

    void Key(std::string_view key, const auto& field, const auto& kind) { Line(key, kind.Write(field)); }

    /// A key that is left out while the field has the value that its absence stands for.
    void RareKey(std::string_view key, const auto& field, const auto& kind)
    {
        if (const std::string value = kind.Write(field); value != kind.Write(kind.fallback))
            Line(key, value);
    }

    /// With an empty key, an entry of a list.
    void Table(std::string_view key, Indent indent, const auto& listKeys)
    {
        Line(key, "{", "\n");
        Writer inner(m_text, m_indent + static_cast<int>(indent));
        listKeys(inner);
        inner.Finish();
        Line({}, "}");
    }

    /// "key = value,", or with an empty key "value,".
    void Line(std::string_view key, std::string_view value, std::string_view end = kCommaEnd)
    {
        m_text.append(m_indent, ' ').append(key).append(key.empty() ? "" : " = ").append(value).append(end);
    }

    /// Takes the comma off the last line.
    void Finish()
    {
        if (!m_keepLastComma && m_text.ends_with(kCommaEnd))
            m_text.erase(m_text.size() - kCommaEnd.size(), 1);
    }

    /// \name Spelling that Lua ignores. It is fixed all the same, so that saving an unchanged layout changes no line.
    /// @{
    void KeepLastComma() { m_keepLastComma = true; }
    void ShiftRight() { ++m_indent; }
    /// @}

private:
    static constexpr std::string_view kCommaEnd = ",\n";

    std::string& m_text;
    int m_indent;
    bool m_keepLastComma = false;
};

} // namespace layout
