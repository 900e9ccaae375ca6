#pragma once

#include "qModelImport.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class OpenFile;

namespace ImportMessages
{
struct Reply;
}

/// What one import may take before it counts as failed.
struct ImportLimits
{
    /// Address space of the import; 0 for its share of what the machine has available when it starts (see
    /// docs/file-formats.md). Any other value is an upper bound on that share.
    std::uint64_t memoryBytes = 0;
    std::chrono::milliseconds time{0};
    /// The most that the meshes an import hands back may take in this process; 0 for half of what the machine has
    /// available when they arrive. Any other value is an upper bound on that half.
    std::uint64_t resultBytes = 0;

    /// Memory from what the machine has available, and five minutes: far beyond any sound file that a user would
    /// load, short of keeping the loader thread for good.
    static ImportLimits Default();

    /// The limits for one file of `fileSize` bytes: a time that grows with its size, since a small file that has not
    /// finished in seconds never will, and memory from what the machine has available.
    static ImportLimits ForFile(std::uint64_t fileSize);
};

/// Imports model files, each in a process of its own, and ends the imports it runs when asked. Safe to call from any
/// thread, and from several at once: imports run side by side.
///
/// The processes are forked by the import server, a program that this starts on the first import and starts again if
/// it has died.
class ImportProcesses
{
public:
    ImportProcesses();

    /// Ends the server and every import.
    ~ImportProcesses();

    ImportProcesses(const ImportProcesses&) = delete;
    ImportProcesses& operator=(const ImportProcesses&) = delete;

    /// Imports the model file open as `file`, whose format is `hint` (see `ModelFormatHint`). A file that makes the
    /// importer crash, run out of memory or out of time fails, and `error` says what happened. `cancelled` is set
    /// instead when `Close` ended the import, or had been called before. Throws `std::system_error` when the server
    /// cannot be started, or the files for the import cannot be made.
    ModelImport Run(const OpenFile& file, const std::string& hint, const IMaterialService* materials,
                    const ImportLimits& limits);

    /// Ends the server and every import at once, and refuses those that would start later.
    void Close();

private:
    struct Server;

    /// Lists a running import for `Close`, unless that has been called already.
    struct Registration
    {
        Registration(ImportProcesses& owner, const OpenFile& process);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        bool accepted = false;

    private:
        ImportProcesses& m_owner;
        const OpenFile& m_process;
    };

    /// Waits for the import that `process` names to end, and ends it once `deadline` has passed. Nothing, with
    /// `failed` set, when it did not end by itself or was cancelled.
    std::optional<ImportMessages::Reply> AwaitEnd(const OpenFile& replies, const OpenFile& process,
                                                  std::chrono::steady_clock::time_point deadline,
                                                  const ImportLimits& limits, ModelImport& failed);

    /// Hands a request to the server, starting it first when it does not run. False once closed.
    bool Send(std::span<const char> request, std::span<const int> files);

    bool IsClosed();

    std::mutex m_mutex;
    std::unique_ptr<Server> m_server;
    std::vector<const OpenFile*> m_running;
    bool m_closed = false;
};

/// The import server: the one beside the running program, or else the one built with this library.
std::string ImportProgramPath();
