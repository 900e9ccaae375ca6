#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

/// What the arguments of `quarn` ask for. Its paths are absolute, so they survive the change of working directory.
struct CommandLine
{
    enum class Action
    {
        Run,
        ShowHelp,
        ShowVersion,
    };

    Action action = Action::Run;
    std::optional<std::filesystem::path> workspace;
    std::optional<int> quitAfterFrames;
    std::vector<std::filesystem::path> models;
};

struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Reads the arguments that follow the program's name. Throws `UsageError`, which names the one at fault.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

/// The text of `--help`.
std::string_view HelpText();
