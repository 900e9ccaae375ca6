/*
 * Starts a program with fork and execvp, sends its output to files in a temporary folder and
 * collects its end with wait4. Reap fills m_ending once; after that the process id may belong to
 * another process, so nothing is signalled or waited for again.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <thread>

namespace
{

constexpr int kNotStarted = 127;
constexpr int kKilledBySignal = 128;
/// As long as a sanitized program on a busy machine may need to end.
constexpr std::chrono::seconds kPatience{90};

void Redirect(int stream, const std::string& file)
{
    dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream);
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    // The pointers lead into the strings of command, which outlive the call to execvp.
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    m_id = fork();
    if (m_id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (m_id > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes or times out runs no destructor.
    Redirect(STDOUT_FILENO, m_folder / "out");
    Redirect(STDERR_FILENO, m_folder / "err");
    execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    // Unlike exit, _exit runs no exit handlers and does not flush the stdio buffers that fork
    // copied from the parent.
    _exit(kNotStarted);
}

ChildProcess::~ChildProcess()
{
    Signal(SIGKILL);
    Reap(0);
}

void ChildProcess::Signal(int signal)
{
    if (!m_ending)
        kill(m_id, signal);
}

std::optional<ChildProcess::Ending> ChildProcess::Poll()
{
    Reap(WNOHANG);
    return m_ending;
}

ChildProcess::Ending ChildProcess::Wait()
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!Poll() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // After a normal end, this line and the next do nothing; otherwise the blocking reap fills
    // m_ending before it is read.
    Signal(SIGKILL);
    Reap(0);
    return m_ending.value();
}

void ChildProcess::Reap(int options)
{
    int status = 0;
    rusage usage{};
    // An exit code of 3 stays 3, and a death by SIGKILL becomes 128 + 9 = 137.
    if (!m_ending && wait4(m_id, &status, options, &usage) == m_id)
        m_ending = {WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status), usage.ru_maxrss};
}
