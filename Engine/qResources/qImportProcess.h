#pragma once

#include "qModelImport.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

class OpenFile;
class SpawnedProcess;

/// What one import may take before it counts as failed.
struct ImportLimits
{
    std::uint64_t memoryBytes = 0; ///< Address space of the import program; 0 for no limit.
    std::chrono::milliseconds time{0};

    /// Three quarters of the machine's memory and five minutes: far beyond any sound file that a user would load,
    /// short of swapping the machine to a halt or keeping the loader thread for good.
    static ImportLimits Default();

    /// The limits for one file of `fileSize` bytes: a time that grows with its size, and memory taken from what the
    /// machine has available when the import starts.
    static ImportLimits ForFile(std::uint64_t fileSize);
};

/// Imports model files in the import program, a process of its own, and ends the imports it runs when asked.
/// Safe to call from any thread.
class ImportProcesses
{
public:
    /// Imports the model file open as `file`, whose format is `hint` (see `ModelFormatHint`). A file that makes the
    /// importer crash, run out of memory or out of time fails, and `error` says what happened. `cancelled` is set
    /// instead when `Close` ended the import.
    ModelImport Run(const OpenFile& file, const std::string& hint, const IMaterialService* materials,
                    const ImportLimits& limits);

    /// Ends every import at once, and refuses those that would start later.
    void Close();

private:
    /// Lists a running import for `Close`, unless that has been called already.
    struct Registration
    {
        Registration(ImportProcesses& owner, SpawnedProcess& process);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        bool accepted = false;

    private:
        ImportProcesses& m_owner;
        SpawnedProcess& m_process;
    };

    bool IsClosed();

    std::mutex m_mutex;
    std::vector<SpawnedProcess*> m_running;
    bool m_closed = false;
};

/// The import program: the one beside the running program, or else the one built with this library.
std::string ImportProgramPath();
