#include "platform/qSpawnedProcess.h"

#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// This glibc declares these without C linkage.
extern "C"
{
#include <sys/pidfd.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace
{
/// Spawning lends the program our descriptors in place of its own, and closes every other descriptor in it.
///
/// A source may itself be numbered inside the targets' range, as our descriptors 0 to 2 are once we have closed our
/// standard streams: moved straight into place in turn, it would be overwritten before its own turn. So every source
/// is first duplicated above both the targets and the sources, and moved into place from there.
class SpawnActions
{
public:
    explicit SpawnActions(std::span<const int> descriptors)
    {
        posix_spawn_file_actions_init(&m_actions);
        const int count = static_cast<int>(descriptors.size());
        const int above = std::max(count, descriptors.empty() ? 0 : std::ranges::max(descriptors) + 1);
        for (int target = 0; target < count; ++target)
            posix_spawn_file_actions_adddup2(&m_actions, descriptors[target], above + target);
        for (int target = 0; target < count; ++target)
            posix_spawn_file_actions_adddup2(&m_actions, above + target, target);
        posix_spawn_file_actions_addclosefrom_np(&m_actions, count);
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }

    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    const posix_spawn_file_actions_t* Get() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

/// The program leads a process group of its own, so that a signal to ours, such as the terminal's interrupt key, is
/// ours to answer: it ends when its owner ends it, or when its owner dies.
class SpawnAttributes
{
public:
    SpawnAttributes()
    {
        posix_spawnattr_init(&m_attributes);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&m_attributes, 0);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&m_attributes); }

    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* Get() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

/// Ours, but those that `settings` name, followed by `settings`.
std::vector<char*> Environment(std::vector<std::string>& settings)
{
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
    {
        const std::string_view name(*variable, std::string_view(*variable).find('=') + 1);
        if (std::ranges::none_of(settings, [&](const std::string& setting) { return setting.starts_with(name); }))
            environment.push_back(*variable);
    }
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    return environment;
}

ProcessEnd ToEnd(int status)
{
    if (WIFSIGNALED(status))
        return {.signal = WTERMSIG(status)};
    return {.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
} // namespace

SpawnedProcess::SpawnedProcess(CommandLine command, std::span<const int> descriptors, std::vector<std::string> settings)
{
    const std::vector<char*> argv = ToArgv(command);
    const std::vector<char*> environment = Environment(settings);
    const SpawnActions actions(descriptors);
    const SpawnAttributes attributes;
    if (const int error = posix_spawn(&m_id, argv[0], actions.Get(), attributes.Get(), argv.data(), environment.data());
        error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);

    // The program cannot have been reaped yet, so its number is still its own.
    m_handle = pidfd_open(m_id, 0);
    if (m_handle < 0)
    {
        const int error = errno;
        kill(m_id, SIGKILL);
        TEMP_FAILURE_RETRY(waitpid(m_id, nullptr, 0));
        throw std::system_error(error, std::generic_category(), "Cannot watch " + command[0]);
    }
}

SpawnedProcess::~SpawnedProcess()
{
    if (!m_end)
    {
        Kill();
        TEMP_FAILURE_RETRY(waitpid(m_id, nullptr, 0));
    }
    close(m_handle);
}

std::optional<ProcessEnd> SpawnedProcess::WaitFor(std::chrono::milliseconds timeout)
{
    if (m_end)
        return m_end;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd ending{.fd = m_handle, .events = POLLIN};
    for (;;)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int ready = poll(&ending, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready > 0)
            break;
        if (ready == 0)
            return std::nullopt;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "Cannot wait for a program");
    }
    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(m_id, &status, 0)) != m_id)
        throw std::system_error(errno, std::generic_category(), "Cannot reap a program");
    m_end = ToEnd(status);
    return m_end;
}

void SpawnedProcess::Kill() const
{
    pidfd_send_signal(m_handle, SIGKILL, nullptr, 0);
}

std::string DescribeSignal(int signal)
{
    const char* name = sigdescr_np(signal);
    return "signal " + std::to_string(signal) + " (" + (name ? name : "unknown") + ")";
}

bool IsFaultSignal(int signal)
{
    constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};
    return std::ranges::count(kFaultSignals, signal) > 0;
}

std::uint64_t AvailableMemoryBytes()
{
    constexpr std::uint64_t kBytesInAKilobyte = 1024;
    std::ifstream info("/proc/meminfo");
    std::string name;
    std::uint64_t kilobytes = 0;
    std::string unit;
    while (info >> name >> kilobytes)
    {
        if (name == "MemAvailable:")
            return kilobytes * kBytesInAKilobyte;
        std::getline(info, unit);
    }
    return 0;
}

void GiveBackFreeMemory()
{
    malloc_trim(0);
}

std::uint64_t MachineMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) : 0;
}

std::string ThisProcessNumber()
{
    return std::to_string(getpid());
}
