#include "commands/qDesktopOpening.h"

#include "platform/qDesktop.h"
#include "qLogger.h"
#include "qReporters.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

/// How long an opening is watched. The desktop's opener gives up within a tenth of a second when it has nothing to
/// start; a program that it did start may run for as long as the user likes.
constexpr std::chrono::seconds kPatience{3};
constexpr float kToastSeconds = 5.0f;
constexpr const char* kSourceFile = "qDesktopOpening";
constexpr int kFailureLine = 1;

/// The watchers and what they found. Each watcher ends within `kPatience`, and is joined when the library unloads.
struct Openings
{
    std::mutex mutex;
    std::vector<std::string> failures; ///< Under `mutex`.
    std::atomic<int> pending = 0;
    std::vector<std::jthread> watchers; ///< Host thread only.
};

Openings g_openings;

void Watch(const std::string& path)
{
    const std::string reason = OpenWithDesktopProgram(path, kPatience);
    if (!reason.empty())
    {
        const std::lock_guard lock(g_openings.mutex);
        g_openings.failures.push_back("Cannot open " + path + ": " + reason);
    }
    --g_openings.pending;
}

} // namespace

void OpenInDesktopProgram(const std::string& path)
{
    if (g_openings.pending == 0)
        g_openings.watchers.clear(); // All have ended, so this joins at once.
    ++g_openings.pending;
    g_openings.watchers.emplace_back(Watch, path);
}

void ToastFailedOpenings()
{
    std::vector<std::string> failures;
    {
        const std::lock_guard lock(g_openings.mutex);
        failures.swap(g_openings.failures);
    }
    for (const std::string& failure : failures)
    {
        LOG.Warning(failure, 0.0, kSourceFile, kFailureLine);
        if (g_ToastReporter)
            g_ToastReporter->Show(failure, kToastSeconds);
    }
}

bool IsAnyOpeningPending()
{
    return g_openings.pending > 0;
}
