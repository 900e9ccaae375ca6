/*
 * The handler only sets a lock-free flag, which the program polls when it suits.
 */
#include "platform/qSignals.h"

#include <atomic>
#include <csignal>

namespace
{
std::atomic<bool> g_terminationRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "A signal handler must not take a lock");

void RequestTermination(int)
{
    g_terminationRequested = true;
}
} // namespace

void InstallTerminationHandlers()
{
    struct sigaction action = {};
    action.sa_handler = RequestTermination;
    // Lets restartable system calls resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool IsTerminationRequested()
{
    return g_terminationRequested;
}
