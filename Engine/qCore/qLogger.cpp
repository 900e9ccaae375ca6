/*
 * Turns a message into one line of text and sends it to the history, the console and the log file
 * under one lock. Streamed pieces gather in a buffer without that lock until `std::endl`, `Flush`
 * or the destructor passes them to `Log`. After each append the file's line count is checked, and
 * a file that has grown too long is emptied.
 */
#include "qLogger.h"

#include "qLogFile.h"
#include "qNumberText.h"
#include "qText.h"

#include <iostream>
#include <string_view>

namespace
{
constexpr std::size_t kMaxHistory = 500;
constexpr std::size_t kMaxFileLines = 1000;

struct ConsoleStyle
{
    std::string_view prefix;
    std::ostream* stream;
};

/// In the order of `LogLevel`.
constexpr ConsoleStyle kStyles[] = {
    {"TRACE: ", &std::cout},   {"STRING: ", &std::cerr},  {"DEBUG: ", &std::cout},     {"INFO: ", &std::cout},
    {"WARNING: ", &std::cerr}, {"ERROR: ", &std::cerr},   {"CRITICAL: ", &std::cerr},  {"PERFORMANCE: ", &std::cout},
    {"NETWORK: ", &std::cout}, {"VERBOSE: ", &std::cout}, {"ASSERTION: ", &std::cerr}, {"INPUT: ", &std::cout},
    {"CLEAR: ", &std::cout},   {"DESTROY: ", &std::cout},
};

ConsoleStyle StyleOf(LogLevel level)
{
    const auto index = static_cast<std::size_t>(level);
    // The conversion to an unsigned index makes a negative level huge, so one comparison catches
    // values off either end of the table.
    return index < std::size(kStyles) ? kStyles[index] : ConsoleStyle{"UNKNOWN LEVEL: ", &std::cout};
}

/// Messages quote paths, importers and scripts, whose control characters are escaped so that one message stays one line
/// and cannot steer the terminal.
std::string FormatMessage(LogLevel level, const std::string& message, double value, const std::string& detail,
                          const char* file, int line)
{
    std::string text;
    if (level == LogLevel::WARNING || level == LogLevel::ERROR)
        text = "File: " + EscapeControlCharacters(file ? file : "unknown") + ", Line: " + std::to_string(line) +
               " | Description: ";
    text += EscapeControlCharacters(message);
    if (!detail.empty())
        text.append(" | ").append(EscapeControlCharacters(detail));
    if (level != LogLevel::STRING)
        text.append(" | Value: ").append(FormatFixed(value));
    return text;
}
} // namespace

template <typename T>
Logger<T>::Logger() : m_file(std::make_unique<LogFile>())
{
    // Keeps streamed numbers free of the global locale: a point for decimals and no digit
    // grouping.
    m_streamBuffer.imbue(std::locale::classic());
    for (std::size_t level = 0; level < std::size(kStyles); ++level)
        m_levelSwitches[static_cast<LogLevel>(level)] = false;
}

template <typename T>
Logger<T>::~Logger()
{
    Flush();
}

template <typename T>
void Logger<T>::Log(LogLevel level, const std::string& message, T value, const std::string& detail, const char* file,
                    int line)
{
    // Formatted before the lock is taken, so that other threads wait only for the output itself.
    std::string text = FormatMessage(level, message, value, detail, file, line);
    const auto [prefix, console] = StyleOf(level);
    const std::string consoleLine = std::string(prefix) + text + '\n';

    // One lock spans all the outputs, so that messages stand in the same order in each.
    const std::lock_guard lock(m_logMutex);
    m_history.push_back({level, std::move(text), value});
    if (m_history.size() > kMaxHistory)
        m_history.pop_front();

    *console << consoleLine << std::flush;
    // The file gets the line without its prefix: "INFO: Ready | Value: 1.000000" on the console is
    // "Ready | Value: 1.000000" here.
    if (!m_file->Append(std::string_view(consoleLine).substr(prefix.size())))
        std::cout << "Failed to open log file for writing." << std::endl;
    CheckLogFileSize();
}

template <typename T>
void Logger<T>::CheckLogFileSize()
{
    // A file of 1000 lines stays. The append that makes it 1001 empties it, the newest message
    // included.
    if (m_file->CountLines() > kMaxFileLines)
        m_file->Truncate();
}

template <typename T>
Logger<T>& Logger<T>::Stream(LogLevel level)
{
    m_streamLevel = level;
    ResetStream();
    return *this;
}

template <typename T>
Logger<T>& Logger<T>::operator<<(std::ostream& (*manipulator)(std::ostream&))
{
    // `std::endl` is recognised by its address and never reaches the buffer, where its line feed
    // would become part of the message.
    if (manipulator == &std::endl<char, std::char_traits<char>>)
        Flush();
    else
        m_streamBuffer << manipulator;
    return *this;
}

template <typename T>
void Logger<T>::Flush(T value)
{
    if (m_streamBuffer.view().empty())
        return;
    // `Log` gets a copy of the text, and the level stays set for pieces streamed later without a
    // new `Stream`.
    Log(m_streamLevel, m_streamBuffer.str(), value);
    ResetStream();
}

template <typename T>
void Logger<T>::ResetStream()
{
    // `str` replaces the text but leaves the error flags, which `clear` resets; a stream left in a
    // failed state would swallow later pieces. Format flags such as `std::hex` survive both.
    m_streamBuffer.str({});
    m_streamBuffer.clear();
}

template <typename T>
void Logger<T>::enableLevel(LogLevel level)
{
    const std::lock_guard lock(m_logMutex);
    m_levelSwitches[level] = true;
}

template <typename T>
void Logger<T>::disableLevel(LogLevel level)
{
    const std::lock_guard lock(m_logMutex);
    m_levelSwitches[level] = false;
}

template <typename T>
auto Logger<T>::GetLogs() const -> std::deque<LogEntry>
{
    const std::lock_guard lock(m_logMutex);
    return m_history;
}

template <typename T>
void Logger<T>::ClearLogs()
{
    const std::lock_guard lock(m_logMutex);
    m_history.clear();
}

// The member definitions are visible in this file only, so another `T` would need its own
// instantiation here.
template class Logger<double>;
