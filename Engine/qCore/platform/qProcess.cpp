/*
 * Starts programs in three ways: run to the end with the output collected, let go entirely, or let
 * go but watched for a while. The first reads a pipe until its end and then reaps the program. The
 * other two fork twice, so that the caller reaps only the short-lived process in the middle; when
 * watching, that process sends the status back through a pipe. Argument lists are built before a
 * fork, since building them allocates memory.
 */
#include "platform/qProcess.h"

#include "platform/qOpenFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace
{
pid_t SpawnWritingTo(const OpenFile& output, CommandLine& command)
{
    const std::vector<char*> argv = ToArgv(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit O_CLOEXEC, so the program keeps its standard output while the
    // pipe's own descriptors close when it starts.
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
    return child;
}

int WaitFor(pid_t child)
{
    int status = 0;
    const bool ended = TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child;
    // -1 stands both for an end by a signal and for a failed wait.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int kCannotStartStatus = 127; ///< As the shell says it.
constexpr int kStillRunning = -2;
constexpr long kWatchStepNanoseconds = 10'000'000;

long long NowNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

/// In a forked child, so only calls that are safe there: the exit status, -1 when a signal ended it, or
/// `kStillRunning` when it runs past the deadline.
int WaitUntil(pid_t program, long long deadline)
{
    for (;;)
    {
        int status = 0;
        const pid_t ended = waitpid(program, &status, WNOHANG);
        if (ended == program)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended < 0 && errno != EINTR)
            return -1;
        // Checked after the wait, so even a patience of zero looks at the program once.
        if (NowNanoseconds() >= deadline)
            return kStillRunning;
        const timespec step{0, kWatchStepNanoseconds};
        nanosleep(&step, nullptr);
    }
}
} // namespace

ProcessResult RunProcess(CommandLine command)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    const OpenFile readEnd(ends[0]);
    OpenFile writeEnd(ends[1]);

    const pid_t child = SpawnWritingTo(writeEnd, command);
    writeEnd.Close(); // Or the read would never see the end.
    // Read before waiting: a program that fills the pipe blocks until someone empties it, and
    // would never end.
    std::string output = readEnd.ReadToEnd().value_or("");
    return {WaitFor(child), std::move(output)};
}

void StartDetachedProcess(CommandLine command)
{
    // The program runs as a grandchild. Its parent exits at once, so it passes to init and never becomes our zombie.
    const std::vector<char*> argv = ToArgv(command);
    const pid_t child = fork();
    if (child == 0)
    {
        setsid();
        if (fork() == 0)
            execvp(argv[0], argv.data());
        // Also reached by the grandchild when `execvp` fails. Unlike `exit`, this runs none of the
        // exit handlers copied from our process and flushes none of its buffers.
        _exit(0);
    }
    if (child > 0)
        WaitFor(child);
}

std::optional<int> StartWatchedProcess(CommandLine command, std::chrono::milliseconds patience)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    const OpenFile readEnd(ends[0]);
    OpenFile writeEnd(ends[1]);

    // As in `StartDetachedProcess`, but the program's parent watches it for a while and writes what it saw.
    const std::vector<char*> argv = ToArgv(command);
    const long long deadline =
        NowNanoseconds() + std::chrono::duration_cast<std::chrono::nanoseconds>(patience).count();
    const pid_t child = fork();
    if (child == 0)
    {
        setsid();
        const pid_t program = fork();
        if (program == 0)
        {
            execvp(argv[0], argv.data());
            _exit(kCannotStartStatus);
        }
        const int status = program < 0 ? kCannotStartStatus : WaitUntil(program, deadline);
        const ssize_t written = write(writeEnd.Descriptor(), &status, sizeof status);
        _exit(written == sizeof status ? 0 : 1);
    }
    // The program's copy closes as it starts, so once ours is gone the read ends with the watcher,
    // even if the program lives on.
    writeEnd.Close();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start " + command[0]);

    const std::optional<std::string> seen = readEnd.ReadToEnd();
    WaitFor(child);
    int status = kStillRunning;
    // Without a whole status from the watcher, the result is the same as for a program that still
    // runs.
    if (seen && seen->size() == sizeof status)
        std::memcpy(&status, seen->data(), sizeof status);
    return status == kStillRunning ? std::nullopt : std::optional(status);
}

// The pointers hold only while `command` and its strings are neither changed nor destroyed.
std::vector<char*> ToArgv(CommandLine& command)
{
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}
