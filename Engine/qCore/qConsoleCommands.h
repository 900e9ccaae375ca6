#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

/// Commands typed in the console. Host thread only.
namespace ConsoleCommands
{
/// Receives the words that follow the command's name.
using CommandHandler = std::function<void(const std::vector<std::string>&)>;
using CommandTable = std::unordered_map<std::string, CommandHandler>;

/// Adds or replaces a command. Its name may be several words with single blanks between them.
QCORE_API void RegisterCommand(const std::string& name, CommandHandler handler);

/// Whether `ExecuteCommand` would find a command for the line.
QCORE_API bool HasCommand(const std::string& line);

/// Runs the command with the longest name that starts the line, or logs a warning. A handler's exception passes on.
QCORE_API void ExecuteCommand(const std::string& line);

/// Registers "get", "set" and "listvars", which work on the program-wide variables.
QCORE_API void InitBuiltInCommands();

QCORE_API const CommandTable& GetRegisteredCommands();

/// Does nothing: no file is written.
QCORE_API void ExportCommandListToFile(const std::string& path);
} // namespace ConsoleCommands
