#pragma once

#include "platform/qOpenFile.h"
#include "qModelImport.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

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
/// it has died. Two are kept forked ahead as spares, so that an import hands its file straight to a process that is
/// warm, without waiting for the server.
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

    /// A process that the server forks ahead of an import, as the service holds it: the socket that takes its order
    /// and tells how it ended, and the files in memory that receive its records and what it prints.
    struct Spare
    {
        std::uint64_t id = 0;    ///< Counts from 1, for the server to tell which import a new spare waits for.
        std::uint64_t after = 0; ///< The spare whose import ends before this one is forked; 0 for none.
        OpenFile socket;
        OpenFile records;
        OpenFile output;
    };

    /// What the machine had available when it was last asked, which is asked again at most once a second.
    struct MemoryReading
    {
        std::uint64_t available = 0; ///< 0 when it cannot be told.
        std::chrono::steady_clock::time_point takenAt;
    };

    /// An import that has taken its spare.
    struct Started
    {
        Spare spare;
        std::uint64_t shareBytes; ///< Of what the machine has available; 0 when that is not known.
        bool inBurst;             ///< Beside other imports, or right after one.
    };

    /// The spare for the next import and the share of memory it may take, counting it as running. Nothing once
    /// closed.
    std::optional<Started> StartImport();
    void EndImport(std::uint64_t spare);
    /// Has a spare that waits for an import that still runs forked at once, for an import that cannot wait. `m_mutex`
    /// is held.
    void Hurry(Spare& spare);

    /// Keeps the spares that the next imports will find ready, and what the machine has available, fresh. The server
    /// forks the new spares once the import on spare `after` has ended (at once for 0): one forked and warmed up
    /// beside an import slows it down.
    void Replenish(std::uint64_t after);

    /// Asks the server for a spare, to be forked once the import on spare `after` has ended (at once for 0), starting
    /// the server first when it does not run, or again when it has died. `m_mutex` is held.
    Spare RequestSpare(std::uint64_t after);

    /// Waits for the import on `spare` to end, and has it ended once `deadline` has passed. Nothing, with `failed`
    /// set, when it did not end by itself or was cancelled.
    std::optional<ImportMessages::Reply> AwaitEnd(Spare& spare, std::chrono::steady_clock::time_point deadline,
                                                  const ImportLimits& limits, ModelImport& failed);

    bool IsClosed();

    std::mutex m_mutex;
    std::unique_ptr<Server> m_server;
    std::deque<Spare> m_spares;
    std::vector<std::uint64_t> m_importing; ///< The spares whose imports run.
    std::chrono::steady_clock::time_point m_lastEnded;
    std::uint64_t m_lastSpareId = 0;
    MemoryReading m_memory;
    bool m_closed = false;
};

/// The import server: the one beside the running program, or else the one built with this library.
std::string ImportProgramPath();
