#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

class LogFile;

/// Writes each message to the console, to "_log.cn" in the working directory and to a history of the last 500.
///
/// Any thread may log. The stream interface builds one message at a time, so it belongs to one thread.
/// `T` is the type of the number that accompanies a message; only `Logger<double>` exists.
template <typename T>
class QCORE_API Logger
{
public:
    enum class LogLevel : std::int32_t
    {
        TRACE,
        STRING,
        DEBUG,
        INFO,
        WARNING,
        ERROR,
        CRITICAL,
        PERFORMANCE,
        NETWORK,
        VERBOSE,
        ASSERTION,
        INPUT,
        CLEAR,
        DESTROY,
    };

    struct LogEntry
    {
        LogLevel level;
        std::string message; ///< As in the log file: no level prefix, no line end.
        T value;
    };

    Logger();

    /// Logs a streamed message that was never ended.
    ~Logger();

    /// `file` and `line` show at WARNING and ERROR only, `value` at every level but STRING. Never fails. Control
    /// characters in the texts are written escaped (`EscapeControlCharacters`), so that a message is one line.
    void Log(LogLevel level, const std::string& message, T value, const std::string& detail = {},
             const char* file = nullptr, int line = -1);

    void Trace(const std::string& message, T value = {}) { Log(LogLevel::TRACE, message, value); }
    void String(const std::string& message) { Log(LogLevel::STRING, message, {}); }
    void Debug(const std::string& message, T value = {}) { Log(LogLevel::DEBUG, message, value); }
    void Info(const std::string& message, T value = {}) { Log(LogLevel::INFO, message, value); }
    void Warning(const std::string& message, T value, const char* file, int line)
    {
        Log(LogLevel::WARNING, message, value, {}, file, line);
    }
    void Error(const std::string& message, T value, const char* file, int line)
    {
        Log(LogLevel::ERROR, message, value, {}, file, line);
    }
    void Critical(const std::string& message, T value = {}) { Log(LogLevel::CRITICAL, message, value); }
    void Performance(const std::string& message, T value = {}) { Log(LogLevel::PERFORMANCE, message, value); }
    void Network(const std::string& message, T value = {}) { Log(LogLevel::NETWORK, message, value); }
    void Verbose(const std::string& message, T value = {}) { Log(LogLevel::VERBOSE, message, value); }
    void Assertion(const std::string& message, T value = {}) { Log(LogLevel::ASSERTION, message, value); }
    void Input(const std::string& message, T value = {}) { Log(LogLevel::INPUT, message, value); }
    void Clear(const std::string& message, T value = {}) { Log(LogLevel::CLEAR, message, value); }
    void Destroy(const std::string& message, T value = {}) { Log(LogLevel::DESTROY, message, value); }

    /// Starts a message, dropping any unfinished one: `LOG.Stream(LogLevel::INFO) << "Set " << key << std::endl;`
    Logger& Stream(LogLevel level);

    template <typename Value>
    Logger& operator<<(const Value& value)
    {
        m_streamBuffer << value;
        return *this;
    }

    /// `std::endl` ends the message; any other manipulator applies to it.
    Logger& operator<<(std::ostream& (*manipulator)(std::ostream&));

    /// Logs the streamed message, unless it is empty.
    void Flush(T value = {});

    /// The switches are only recorded: every level is logged whatever they say.
    void enableLevel(LogLevel level);
    void disableLevel(LogLevel level);

    /// A copy of the history, oldest first.
    std::deque<LogEntry> GetLogs() const;
    void ClearLogs();

private:
    void CheckLogFileSize();
    void ResetStream();

    LogLevel m_streamLevel = LogLevel::DEBUG;
    std::deque<LogEntry> m_history;
    std::ostringstream m_streamBuffer;
    std::map<LogLevel, bool> m_levelSwitches;
    std::unique_ptr<LogFile> m_file;
    mutable std::mutex m_logMutex;
};

extern template class Logger<double>;

using LogLevel = Logger<double>::LogLevel;
using LogEntry = Logger<double>::LogEntry;

extern QCORE_API Logger<double> LOG;
