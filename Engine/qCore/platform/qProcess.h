#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// A program's name, looked up in PATH, and its arguments. No shell ever sees them.
using CommandLine = std::vector<std::string>;

struct ProcessResult
{
    int exitStatus = -1; ///< -1 when it was killed.
    std::string output;
};

/// Runs a program to its end and collects its standard output. Throws `std::system_error` when it cannot be started.
ProcessResult RunProcess(CommandLine command);

/// Starts a program that lives on by itself. Whether it started is not known.
void StartDetachedProcess(CommandLine command);

/// Starts a program that lives on by itself, and waits up to `patience` to see it end: then its exit status (127 when
/// it could not be started, -1 when a signal ended it). Nothing when it still runs. Throws `std::system_error` when
/// no process can be made.
std::optional<int> StartWatchedProcess(CommandLine command, std::chrono::milliseconds patience);

/// The argument list that the spawning calls take: pointers into `command`, ended by a null.
std::vector<char*> ToArgv(CommandLine& command);
