/*
 * Finds and sets variables by name, in the program-wide `g_varRegistry` and in the map of a
 * `GraphVariableRegistry`. Both take the same path from text: `SetFromString` finds the entry, and
 * `AssignFromText` converts the text and writes through the stored pointer. `GetRegisteredStorage`
 * checks presence and type, which is what lets `GetRegisteredVarPtr` cast its result.
 */
#include "qVariableRegistry.h"

#include "platform/qFiles.h"
#include "qCoreGlobals.h"
#include "qText.h"
#include "qVariableText.h"

#include <iostream>
#include <stdexcept>
#include <unordered_set>

namespace
{
void SetFromString(const VarRegistry& registry, const std::string& name, const std::string& text, const char* tag)
{
    const auto found = registry.find(name);
    if (found != registry.end() && !AssignFromText(found->second, text))
    {
        // Name and text are escaped, so a line feed in either cannot break the message into
        // several lines.
        std::cerr << tag << ' ' << VarTypeName(found->second.type) << " parse failed for '"
                  << EscapeControlCharacters(name) << "' = \"" << EscapeControlCharacters(text) << "\"\n";
    }
}

std::unordered_set<std::string> ReadAutoRegistryLog()
{
    constexpr std::string_view kMarker = "[VAR] ";
    std::unordered_set<std::string> names;
    for (const std::string& line : SplitList(ReadDiskFile("auto_registry_log.txt").value_or(""), '\n'))
    {
        // Searching from the end of the marker keeps the length below from going negative. In
        // "[VAR] speed = 3" the marker takes 6 characters and " = " is at 11, so the name is the 5
        // characters from 6 on.
        const std::size_t end = line.find(" = ", kMarker.size());
        if (line.starts_with(kMarker) && end != std::string::npos)
            names.insert(line.substr(kMarker.size(), end - kMarker.size()));
    }
    return names;
}
} // namespace

VarRegistry& GetVarRegistry()
{
    return g_varRegistry;
}

void RegisterVariable(const std::string& name, void* ptr, VarType type)
{
    // Replaces pointer and type together, so a name may be registered again with another type.
    g_varRegistry[name] = {ptr, type};
}

void SetRegisteredFromString(const std::string& name, const std::string& text)
{
    SetFromString(g_varRegistry, name, text, "[SetRegisteredFromString]");
}

void* GetRegisteredStorage(const std::string& name, VarType type)
{
    const auto found = g_varRegistry.find(name);
    // An entry with a null pointer counts as missing, which keeps the result from being null.
    if (found == g_varRegistry.end() || !found->second.ptr)
        throw std::runtime_error("Variable not found: " + name);
    if (found->second.type != type)
    {
        throw std::runtime_error("Variable has the wrong type: " + name + " is " + VarTypeName(found->second.type) +
                                 ", expected " + VarTypeName(type));
    }
    return found->second.ptr;
}

void NoteAutoRegisteredVariable(const std::string& name)
{
    // The log is read once, on the first call; later calls only add to the set.
    static std::unordered_set<std::string> names = ReadAutoRegistryLog();
    names.insert(name);
}

void GraphVariableRegistry::RegisterVariable(const std::string& name, void* ptr, VarType type)
{
    m_variables[name] = {ptr, type};
}

void GraphVariableRegistry::UnregisterVariable(const std::string& name)
{
    m_variables.erase(name);
}

RegisteredVar* GraphVariableRegistry::GetLocalVariable(const std::string& name)
{
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? nullptr : &found->second;
}

void GraphVariableRegistry::SetLocalFromString(const std::string& name, const std::string& text)
{
    SetFromString(m_variables, name, text, "[SetLocalFromString]");
}
