#pragma once

#include <functional>
#include <source_location>
#include <string>

/// Logs the errors of one service under that service's tag.
struct LoadLog
{
    const char* tag;
    const char* sourceFile;

    void Error(const std::string& message, std::source_location where = std::source_location::current()) const;

    /// Runs `load` and logs whatever it throws as a failure of `path`: one bad file must not end a loader thread, and
    /// with it the process.
    void Guard(const std::string& path, const std::function<void()>& load,
               std::source_location where = std::source_location::current()) const;
};
