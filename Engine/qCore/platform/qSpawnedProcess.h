#pragma once

#include "platform/qOpenFile.h"
#include "platform/qProcess.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// How a program ended.
struct ProcessEnd
{
    int exitStatus = -1; ///< -1 when a signal ended it.
    int signal = 0;      ///< 0 when it exited by itself.
};

/// A program that runs under our watch, and no longer than this object, in a process group of its own: a signal to
/// ours, such as the terminal's interrupt key, does not reach it. `Kill` may be called from one thread while another
/// waits.
class QCORE_API SpawnedProcess
{
public:
    /// Starts the program at the path `command[0]`, which is not looked up in PATH. The program's descriptor i is
    /// our `descriptors[i]`; it gets no other descriptor of ours. Its environment is ours, with the "NAME=value"
    /// texts of `settings` in place of ours of the same names. Throws `std::system_error` when it cannot start.
    SpawnedProcess(CommandLine command, std::span<const int> descriptors, std::vector<std::string> settings = {});

    /// Kills a program that still runs, and reaps it.
    ~SpawnedProcess();

    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    /// How the program ended, or nothing when it still runs after `timeout`.
    std::optional<ProcessEnd> WaitFor(std::chrono::milliseconds timeout);

    /// Ends the program at once, without a chance to clean up. Harmless once it has ended.
    void Kill() const;

private:
    pid_t m_id = 0;
    int m_handle = -1; ///< Names this program alone, even after its number has been given to another.
    std::optional<ProcessEnd> m_end;
};

/// "signal 6 (Aborted)".
QCORE_API std::string DescribeSignal(int signal);

/// Whether a process that ended on `signal` stopped itself, on a fault or a failed check, rather than being ended
/// from outside.
QCORE_API bool IsFaultSignal(int signal);

/// The size of the machine's memory in bytes; 0 when it cannot be told.
QCORE_API std::uint64_t MachineMemoryBytes();

/// What the machine could give to programs now without swapping, in bytes: its free memory and the caches that it
/// can drop. 0 when it cannot be told.
QCORE_API std::uint64_t AvailableMemoryBytes();

/// Hands the free memory at the top of this process's heap back to the machine, after a large block was let go.
QCORE_API void GiveBackFreeMemory();

/// The number of this process, as a program that it starts sees its parent's.
QCORE_API std::string ThisProcessNumber();
