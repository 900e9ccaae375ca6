/*
 * Turns whatever a load throws into an error logged under the service's tag, so that the calling
 * thread goes on.
 */
#include "qLoadLog.h"

#include "qLogger.h"

#include <exception>

void LoadLog::Error(const std::string& message, std::source_location where) const
{
    LOG.Error(tag + message, 0, sourceFile, static_cast<int>(where.line()));
}

void LoadLog::Guard(const std::string& path, const std::function<void()>& load, std::source_location where) const
{
    try
    {
        load();
    }
    catch (const std::exception& error)
    {
        // `where` is passed on, or the log would show this line instead of the caller's.
        Error("Failed to load: " + path + " (" + error.what() + ")", where);
    }
    catch (...)
    {
        Error("Failed to load: " + path + " (unknown error)", where);
    }
}
