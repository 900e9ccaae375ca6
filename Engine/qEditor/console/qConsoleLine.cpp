/*
 * Turns one typed console line into an action by trying three readings in turn: a variable to show
 * or set, a function to call, then a command. The first two return whether they claimed the line,
 * so a refused value or argument still ends the search. Completion looks the line's first word up
 * in the same three registries and tags each hit with its source; CompletionText strips that tag
 * again.
 */
#include "console/qConsoleLine.h"

#include "qConsoleCommands.h"
#include "qLogger.h"
#include "qText.h"
#include "qVariableText.h"
#include "registry/qFunctionRegistry.h"
#include "registry/qTypedArguments.h"

#include <algorithm>

namespace
{

// A refusal carries a fixed line number, so that it reads the same however this file changes.
constexpr const char* kSourceFile = "qConsole";
constexpr int kRefusalLine = 269;

struct Assignment
{
    std::string name;
    std::string value; ///< Empty when the line only asks.
};

std::string ShortName(const std::string& name)
{
    // Without a dot `rfind` gives npos, and npos + 1 wraps to 0, so "speed" stays whole while
    // "a.b.speed" gives "speed".
    return name.substr(name.rfind('.') + 1);
}

Assignment ParseAssignment(const std::string& line)
{
    // Only the first "=" splits the line, so a value may hold others: "a = b=c" gives "a" and
    // "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
    {
        std::vector<std::string> words = SplitWords(line);
        // Pads with empty strings, so that both indexes exist: "speed" gives an empty value, and a
        // blank line an empty name too.
        words.resize(2);
        return {words[0], words[1]};
    }
    Assignment assignment{line.substr(0, equals), line.substr(equals + 1)};
    // For a name of blanks alone npos + 1 wraps to 0 and erases all of it. Blanks after the value
    // stay part of it.
    assignment.name.erase(assignment.name.find_last_not_of(kBlanks) + 1);
    assignment.value.erase(0, assignment.value.find_first_not_of(kBlanks));
    return assignment;
}

const RegisteredVar* FindByShortName(const std::string& shortName)
{
    for (const auto& [name, variable] : GetVarRegistry())
    {
        // Entries without a pointer are passed over. When two variables share a short name, the
        // first in the registry's order is taken.
        if (variable.ptr && ShortName(name) == shortName)
            return &variable;
    }
    return nullptr;
}

bool ShowOrSetVariable(const std::string& line)
{
    const auto [name, value] = ParseAssignment(line);
    const RegisteredVar* variable = FindByShortName(name);
    if (!variable)
        return false;

    if (value.empty())
        LOG.Info(name + " = " + VariableText(*variable));
    else if (AssignTypedText(*variable, value))
        LOG.Info("Set " + name + " = " + value);
    else
        LOG.Error("Invalid value for variable: " + RefusalText(name, variable->type, value), 0.0, kSourceFile,
                  kRefusalLine);
    // A refused value counts as handled too, so that the line is not tried as a function or
    // command next.
    return true;
}

bool CallFunction(const std::string& line)
{
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty())
        return false;
    const std::string& name = words.front();
    const std::vector<std::string> arguments(words.begin() + 1, words.end());

    const std::vector<FunctionRecord>& registry = GetFunctionRegistry();
    const auto function = std::ranges::find_if(registry, [&](const FunctionRecord& record) {
        // A wrong number of arguments is no match rather than a refusal: the line then goes on to
        // the commands.
        return record.name == name && record.paramCount == arguments.size();
    });
    if (function == registry.end())
        return false;

    std::string refusal;
    const std::optional<std::vector<std::string>> typed = ReadTypedArguments(*function, arguments, &refusal);
    if (!typed)
    {
        LOG.Error(name + " was not called: " + refusal, 0.0, kSourceFile, kRefusalLine);
        return true;
    }
    const VariantValue result = function->invoker(*typed);
    // The type is checked first because VariantToBool alone would also take a Number 1 or a String
    // "true" for true.
    const bool returnedTrue = result.type == VariantKind::Boolean && VariantToBool(result);
    LOG.Info(name + (returnedTrue ? "(...) returned true" : "(...) executed"));
    return true;
}

} // namespace

std::vector<std::string> CompleteConsoleLine(const std::string& line)
{
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty())
        return {};
    const std::string& word = words.front();

    std::vector<std::string> completions;
    for (const auto& [name, handler] : ConsoleCommands::GetRegisteredCommands())
    {
        if (name.starts_with(word))
            completions.push_back("[script] " + name);
    }
    for (const auto& [name, variable] : GetVarRegistry())
    {
        if (const std::string shortName = ShortName(name); shortName.find(word) != std::string::npos)
            completions.push_back("[var] " + shortName);
    }
    for (const FunctionRecord& function : GetFunctionRegistry())
    {
        if (function.name.starts_with(word))
            completions.push_back("[func:args] " + function.name);
    }
    return completions;
}

std::string CompletionText(const std::string& completion)
{
    constexpr std::string_view kTagEnd = "] ";
    const std::size_t tagEnd = completion.find(kTagEnd);
    // In "[var] speed" the tag's end is found at 4, and 4 + 2 = 6 is where "speed" starts. Text
    // without a tag comes back unchanged.
    return tagEnd == std::string::npos ? completion : completion.substr(tagEnd + kTagEnd.size());
}

void ExecuteConsoleLine(const std::string& line)
{
    if (ShowOrSetVariable(line) || CallFunction(line))
        return;
    // Only a known command is logged as executed, but the line is passed on either way.
    if (ConsoleCommands::HasCommand(line))
        LOG.Input("Executed command: " + line);
    ConsoleCommands::ExecuteCommand(line);
}

bool VariantToBool(const VariantValue& value)
{
    return value.type == VariantKind::String ? ParseBool(value.text) : VariantAsBool(value);
}
