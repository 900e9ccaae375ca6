/*
 * Reads and writes the Lua files that keep graph variables between runs. Writing runs the existing
 * file, turns its entries back into Lua expressions with one of them changed, added or dropped,
 * and replaces the whole text. Loading runs each file in a Lua state of its own and registers the
 * values in storage that lasts until the program ends. Two conversions serve the writers: one
 * makes a value given as text suit its type, the other keeps a stored value as it stands.
 */
#include "graph/qVariablesFile.h"

#include "graph/files/qLuaText.h"
#include "graph/files/qVariablesTable.h"
#include "graph/qGraph.h"
#include "graph/qVariableStorage.h"
#include "qEditorGlobals.h"
#include "qFileAccess.h"
#include "qNumberText.h"
#include "qText.h"
#include "qVirtualFileSystem.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{

constexpr char kFileSuffix[] = "_vars.lua";

/// Empty unless the entry is a vector given as a table.
std::vector<float> Components(const VariableEntry& entry)
{
    std::vector<float> components(entry.value.IsTable() ? ComponentCount(entry.type) : 0);
    int index = 1;
    // Lua tables count from 1. A component that is missing or not a number becomes 0, so {4} read
    // as a vec3 gives 4, 0, 0.
    for (float& component : components)
        component = static_cast<float>(entry.value[index++].AsNumber().value_or(0.0));
    return components;
}

std::string VectorExpression(const std::vector<float>& components)
{
    std::string list;
    for (const float component : components)
        list += (list.empty() ? "" : ", ") + LuaNumeral(component);
    return '{' + list + '}';
}

/// An int variable holds the whole number that its text starts with ("2.5" holds 2, "1e3" holds 1), and the reader
/// rounds, so only a numeral that means that very number, such as the 5.000000 of a rewritten entry, is kept.
std::string IntExpression(const std::string& text)
{
    const std::optional<int> number = TryParseInt(text);
    if (!number)
        return QuoteLuaString(text);
    // "5.000000" equals 5 and stays as written. "2.5" parses to 2 but means 2.5, so "2" is written
    // instead.
    if (IsDecimalNumeral(text) && lua::Value(text).ToNumber() == *number)
        return text;
    return std::to_string(*number);
}

/// The Lua expression for a value of `type` given as text.
std::string ExpressionFromText(const std::string& type, const std::string& text)
{
    if (type == ValueType::kString || type == ValueType::kChar)
        return QuoteLuaString(text);
    if (type == ValueType::kInt)
        return IntExpression(text);
    if (type == ValueType::kBool)
        return BoolText(ParseBool(text));
    if (std::vector<float> components(ComponentCount(type)); !components.empty())
    {
        // A vector with too few numbers becomes all zeros, not half filled: "1 2" for a vec3 gives
        // three zeros.
        if (ScanFloats(text, components) < components.size())
            std::ranges::fill(components, 0.0f);
        return VectorExpression(components);
    }
    if (IsDecimalNumeral(text))
        return text;

    // A variable made from "1.5 mm" holds 1.5, so that is what it has to come back as.
    if (const auto number = TryParseFloat(text); number && type == ValueType::kFloat)
        return LuaNumeral(*number);
    return QuoteLuaString(text);
}

// Gives the entry in the text form that `ExpressionFromText` takes. A value that is neither a
// vector table, number, bool nor string, such as nil, becomes "0".
std::string ValueAsText(const VariableEntry& entry)
{
    if (const std::vector<float> components = Components(entry); !components.empty())
        return JoinGeneral(components);
    if (const auto number = entry.value.AsNumber())
        return FormatFixed(*number);
    if (const auto flag = entry.value.AsBool())
        return BoolText(*flag);
    return entry.value.AsString().value_or("0");
}

/// The Lua expression for an entry's value as it stands, even where that does not suit its type.
std::string ValueAsExpression(const VariableEntry& entry)
{
    if (const std::vector<float> components = Components(entry); !components.empty())
        return VectorExpression(components);
    // Infinity and NaN are left to `LuaNumeral`; finite numbers get the fixed form.
    if (const auto number = entry.value.AsNumber())
        return std::isfinite(*number) ? FormatFixed(*number) : LuaNumeral(*number);
    if (const auto flag = entry.value.AsBool())
        return BoolText(*flag);
    if (const auto text = entry.value.AsString())
        return QuoteLuaString(*text);
    return "nil";
}

/// Whether the entry's value is what `expression` gives. 5 and 5.000000 are the same.
bool Holds(const VariableEntry& entry, const std::string& expression)
{
    // Numerals are compared as numbers, other expressions as text. An entry whose value is no
    // number gives an empty optional here, which equals no number.
    if (IsDecimalNumeral(expression))
        return entry.value.AsNumber() == lua::Value(expression).ToNumber();
    return ValueAsExpression(entry) == expression;
}

/// The text of a variables file, entry by entry.
class FileText
{
public:
    void Add(const std::string& name, const std::string& type, const std::string& expression)
    {
        // The separator goes in front of an entry, so the last one has no comma after it and a
        // table without entries is still valid Lua.
        m_entries += m_entries.empty() ? "\n" : ",\n";
        m_entries += "    { name = " + QuoteLuaString(name) + ", type = " + QuoteLuaString(type) +
                     ", value = " + expression + " }";
    }

    bool WriteTo(const std::filesystem::path& file) const
    {
        return WriteLuaFile(file, "variables = {" + m_entries + "\n}\n");
    }

private:
    std::string m_entries;
};

// The component count picks the vector type. A vector entry whose value is not a table has no
// components and falls through to the scalar reading, which knows no vector types, so it gives
// nothing and the caller skips it.
std::optional<VariableValue> ReadVariable(const VariableEntry& entry)
{
    const std::vector<float> components = Components(entry);
    if (components.size() == 3)
        return Vec3{components[0], components[1], components[2]};
    if (components.size() == 2)
        return Vec2{components[0], components[1]};
    return ReadScalarVariable(entry.type, entry.value);
}

void LoadIfVariablesFile(const std::string& path, LuaFileSource source, GraphVariableRegistry& registry)
{
    if (!path.ends_with(kFileSuffix))
        return;

    // A fresh state for each file keeps its globals apart from those of other files and of the
    // editor's shared state.
    lua::State state{lua::Library::Base};
    const VariablesTable table = RunVariablesFile(state, path, source);
    if (!table.run && source == LuaFileSource::DiskOnly)
        std::cerr << "[LuaInit] Error loading " << EscapeControlCharacters(path) << ": "
                  << EscapeControlCharacters(table.run.error) << '\n';

    for (const VariableEntry& entry : table.entries)
    {
        if (std::optional<VariableValue> value = ReadVariable(entry))
        {
            // The registry only stores a pointer, so the value must move to lasting storage before
            // it is registered; `value` itself ends with this block.
            const RegisteredVar variable = KeepVariable(std::move(*value));
            registry.RegisterVariable(entry.name, variable.ptr, variable.type);
        }
    }
}

} // namespace

std::filesystem::path VariablesFileOf(const std::filesystem::path& graphFile)
{
    return graphFile.parent_path() / (graphFile.stem().string() + kFileSuffix);
}

// Also returns true for a name that is not in `localVarNames`, so true does not prove that
// anything was written.
bool SaveVariableToFile(const std::string& name, const std::string& type, const std::string& value,
                        const std::string& graphFilePath)
{
    return !g_graphRuntime.localVarNames.contains(name) || WriteVariableToFile(name, type, value, graphFilePath);
}

bool SaveGraphVariables(const NodeGraphExecutor& graph)
{
    bool isWritten = true;
    for (const Node& node : graph.nodes)
    {
        // `&=` does not short-circuit: after one failed write the remaining variables are still
        // written, and the result stays false.
        if (node.IsVariable())
            isWritten &= WriteVariableToFile(node.name, node.get_property(NodeProperty::kType),
                                             node.get_property(NodeProperty::kValue), graph.graphFilePath);
    }
    return isWritten;
}

bool WriteVariableToFile(const std::string& name, const std::string& type, const std::string& value,
                         const std::string& graphFilePath)
{
    const std::filesystem::path file = VariablesFileOf(graphFilePath);
    const auto [run, entries] = RunVariablesFile(g_luaState, file.string(), LuaFileSource::DiskOnly);
    // A missing file counts as one without entries and is created below. Any other failure returns
    // before the write, since rewriting from an unread file would lose its entries.
    if (!run && run.status != LuaFileStatus::NotFound)
    {
        std::cerr << "[Lua] Failed to load existing vars: " << EscapeControlCharacters(run.error) << '\n';
        return false;
    }

    // Scripts declare their variables again on every run, and some run every frame.
    const auto saved = std::ranges::find(entries, name, &VariableEntry::name);
    // An unchanged value ends here without touching the disk. The comparison uses the type in the
    // file, not the one passed in: a saved int 5.000000 already holds the text "5".
    if (saved != entries.end() && Holds(*saved, ExpressionFromText(saved->type, value)))
        return true;

    FileText text;
    // A saved entry keeps its own type and its place in the file; the `type` argument matters only
    // for a new one. With duplicate names only the first entry takes the new value. The other
    // entries are converted to suit their types as well, so an int entry stored as 2.5 comes back
    // as 2.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        text.Add(entry->name, entry->type,
                 ExpressionFromText(entry->type, entry == saved ? value : ValueAsText(*entry)));
    if (saved == entries.end())
        text.Add(name, type, ExpressionFromText(type, value));
    return text.WriteTo(file);
}

bool RemoveVariableFromFile(const std::string& name, const std::string& graphFilePath)
{
    const std::filesystem::path file = VariablesFileOf(graphFilePath);
    const auto [run, entries] = RunVariablesFile(g_luaState, file.string(), LuaFileSource::DiskOnly);
    if (run.status == LuaFileStatus::NotFound)
        return true;
    if (!run)
    {
        std::cerr << "[Lua] Failed to parse vars while removing: " << EscapeControlCharacters(run.error) << '\n';
        return false;
    }

    FileText text;
    for (const VariableEntry& entry : entries)
    {
        // Drops each entry of that name, duplicates included. The rest keep their values even
        // where those do not suit their types, unlike in `WriteVariableToFile`.
        if (entry.name != name)
            text.Add(entry.name, entry.type, ValueAsExpression(entry));
    }
    if (!text.WriteTo(file))
        return false;
    std::cout << "[Lua] Removed variable from file: " << EscapeControlCharacters(name) << '\n';
    return true;
}

void LoadLocalVarsFromFile(const std::string& folder, GraphVariableRegistry& registry)
{
    // With the error code this overload reports no failure by exception: a folder that cannot be
    // examined counts as absent, and the archives are searched instead.
    if (std::error_code ignored; std::filesystem::is_directory(folder, ignored))
    {
        for (const std::filesystem::path& file : ListFilesRecursively(folder))
            LoadIfVariablesFile(file.string(), LuaFileSource::DiskOnly, registry);
    }
    else
    {
        for (const std::string& path : g_VFS.ListFiles(folder))
            LoadIfVariablesFile(path, LuaFileSource::ArchivesOnly, registry);
    }
}
