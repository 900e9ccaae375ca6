#include "platform/qProcess.h"

#include "platform/qOpenFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace
{
pid_t SpawnWritingTo(const OpenFile& output, CommandLine& command)
{
    const std::vector<char*> argv = ToArgv(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        _exit(0);
    }
    if (child > 0)
        WaitFor(child);
}

std::vector<char*> ToArgv(CommandLine& command)
{
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}
