/*
 * Splits a console line into words, finds the command they name and passes the remaining words to
 * its handler. HasCommand and ExecuteCommand share CommandWordCount, so they agree on which lines
 * name a command. The built-in handlers work on the global variable registry and report their
 * results and mistakes through the log rather than to the caller. InitBuiltInCommands must run
 * before "get", "set" and "listvars" are known.
 */
#include "qConsoleCommands.h"

#include "qCoreGlobals.h"
#include "qLogger.h"
#include "qText.h"
#include "qVariableText.h"

namespace ConsoleCommands
{
namespace
{
using Words = std::vector<std::string>;

// Each message carries a fixed line number, so that it reads the same however this file changes.
constexpr const char* kSourceFile = "qConsoleCommands";
constexpr int kUnknownCommandLine = 41;
constexpr int kGetUsageLine = 59;
constexpr int kGetNotFoundLine = 67;
constexpr int kSetUsageLine = 87;
constexpr int kSetNotFoundLine = 97;
constexpr int kSetFailedLine = 117;

// Treats an entry without a pointer as missing, so callers that get a result may rely on its `ptr`
// being set. The line goes into the log message.
const RegisteredVar* FindOrReport(const std::string& name, int line)
{
    const auto found = g_varRegistry.find(name);
    if (found != g_varRegistry.end() && found->second.ptr)
        return &found->second;
    LOG.Error("Variable not found: " + name, 0.0, kSourceFile, line);
    return nullptr;
}

// Relies on the order of the VarType enumerators: whatever stands from Bool to String counts as a
// scalar. Other types are shown with an empty text.
bool IsScalar(VarType type)
{
    return type >= VarType::Bool && type <= VarType::String;
}

void Get(const Words& arguments)
{
    if (arguments.empty())
        LOG.Warning("Usage: get <varName>", 0.0, kSourceFile, kGetUsageLine);
    else if (const RegisteredVar* variable = FindOrReport(arguments[0], kGetNotFoundLine))
        LOG.Info(arguments[0] + " = " + (IsScalar(variable->type) ? VariableText(*variable) : ""));
}

void Set(const Words& arguments)
{
    // Words after the second are ignored: "set name a b" assigns "a".
    if (arguments.size() < 2)
    {
        LOG.Warning("Usage: set <varName> <value>", 0.0, kSourceFile, kSetUsageLine);
        return;
    }
    const std::string& name = arguments[0];
    const std::string& value = arguments[1];
    const RegisteredVar* variable = FindOrReport(name, kSetNotFoundLine);
    if (!variable)
        return;
    if (AssignTypedText(*variable, value))
        LOG.Info("Set " + name + " = " + value);
    else
        LOG.Error("Failed to convert value for: " + RefusalText(name, variable->type, value), 0.0, kSourceFile,
                  kSetFailedLine);
}

void ListVariables(const Words&)
{
    LOG.Info(g_varRegistry.empty() ? "No registered variables." : "Registered Variables:");
    for (const auto& [name, variable] : g_varRegistry)
        LOG.Info("  " + name + " (" + (IsScalar(variable.type) ? VarTypeName(variable.type) : "") + ")");
}

// Needs at least one word, since it starts from `front()`. Joining with single blanks matches the
// form of registered names, however the user spaced the line.
std::string JoinFirst(const Words& words, std::size_t count)
{
    std::string joined = words.front();
    for (std::size_t i = 1; i < count; ++i)
        joined += ' ' + words[i];
    return joined;
}

/// How many of the words name the command with the longest name that starts them; 0 for none.
std::size_t CommandWordCount(const Words& words)
{
    // Tries the longest name first, so a longer command is not hidden by a shorter one. With "fog"
    // and "fog on" registered, "fog on 5" fails at three words and matches at two, leaving "5" as
    // the argument.
    for (std::size_t count = words.size(); count > 0; --count)
    {
        if (g_registeredCommands.contains(JoinFirst(words, count)))
            return count;
    }
    return 0;
}
} // namespace

// Replacing is what makes a second InitBuiltInCommands harmless to the table's size, but it also
// undoes a host's own version of a built-in command.
void RegisterCommand(const std::string& name, CommandHandler handler)
{
    g_registeredCommands[name] = std::move(handler);
}

bool HasCommand(const std::string& line)
{
    return CommandWordCount(SplitWords(line)) > 0;
}

void ExecuteCommand(const std::string& line)
{
    // A line without words is ignored silently, and `words.front()` below needs at least one.
    const Words words = SplitWords(line);
    if (words.empty())
        return;
    const std::size_t count = CommandWordCount(words);
    if (count == 0)
    {
        LOG.Warning("Unknown command: " + words.front(), 0.0, kSourceFile, kUnknownCommandLine);
        return;
    }
    // A command may replace itself while it runs, so call a copy.
    const CommandHandler handler = g_registeredCommands.at(JoinFirst(words, count));
    handler(Words(words.begin() + static_cast<std::ptrdiff_t>(count), words.end()));
}

void InitBuiltInCommands()
{
    RegisterCommand("get", Get);
    RegisterCommand("set", Set);
    RegisterCommand("listvars", ListVariables);
}

// A live view of the table, not a copy: commands registered later show up in it.
const CommandTable& GetRegisteredCommands()
{
    return g_registeredCommands;
}

void ExportCommandListToFile(const std::string&) {}
} // namespace ConsoleCommands
