#pragma once

#include "support/TempDir.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// A program that runs beside this one, and no longer than this object. What it prints can be read at any time.
class ChildProcess
{
public:
    struct Ending
    {
        int status; ///< As a shell reports it: 128 and the signal's number for a program that was killed.
        long peakMemoryKiB;
    };

    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    void Signal(int signal);
    pid_t Id() const { return m_id; }

    /// Empty while the program runs.
    std::optional<Ending> Poll();
    /// Waits for the program to end, and kills it once it has had as long as a failing test may take: a program that
    /// hangs fails its test rather than holding up every test after it.
    Ending Wait();

    std::string Out() const { return ReadTestFile(m_folder / "out"); }
    std::string Err() const { return ReadTestFile(m_folder / "err"); }

private:
    void Reap(int options);

    TempDir m_folder;
    pid_t m_id = 0;
    std::optional<Ending> m_ending;
};
