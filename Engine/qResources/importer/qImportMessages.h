#pragma once

#include <array>
#include <cstdint>
#include <span>

/// What the model service, the import server and the processes it forks say to each other, as messages on sockets
/// that carry open files. All are built from one tree for one machine, so numbers are in the machine's own order.
///
/// The service asks the server for a spare ahead of the import that will use it: it sends a `SpareRequest` on the
/// server's socket with the files of `SpareFile`, which it keeps copies of. The server forks a process that warms up
/// and waits on the spare's socket for an `Order`, and keeps that socket's copy too: so the service hands the file
/// to import straight to the process, which answers `kEnded` on the same socket once it has written its records, and
/// the server answers `kEnded` with how it ended once it has reaped it, and closes its copy. The first `kEnded` counts.
/// A service that no longer waits for a spare or an import closes its end, and the server kills the process.
namespace ImportMessages
{

/// The server's descriptor that receives requests. Its 0 to 2 lead nowhere.
constexpr int kRequestsDescriptor = 3;

/// Room for a format hint, such as ".ply", and its closing NUL.
constexpr std::size_t kHintRoom = 8;

/// The files that come with a `SpareRequest`, in this order.
enum SpareFile : int
{
    kSpareSocket, ///< Receives the order; says how the import ended.
    kRecordsFile, ///< Receives the meshes, or the importer's reason (qMeshRecords.h).
    kOutputFile,  ///< Receives what the importer prints.
    kSpareFiles,
};

/// Sent again for a spare that waits, without files and with `after` 0, it has that spare forked at once: an import
/// needs it before the one it waited for has ended.
struct SpareRequest
{
    std::uint64_t id = 0;    ///< The service's number for the spare, from 1 on.
    std::uint64_t after = 0; ///< Fork it once the process of this spare has ended; 0 for at once.
};

/// What a spare is to import, with the model file attached.
struct Order
{
    std::array<char, kHintRoom> hint = {};
    std::uint64_t memoryBytes = 0; ///< The most address space of the import; 0 for no bound but the share.
    /// What the import may take of what the machine has available, on top of what it inherits; 0 when that is not
    /// known.
    std::uint64_t shareBytes = 0;
};

enum class ReplyKind : std::uint32_t
{
    kNotStarted, ///< No process could be forked; `error` holds the error number.
    kEnded,
};

struct Reply
{
    ReplyKind kind = ReplyKind::kEnded;
    std::int32_t error = 0;
    std::int32_t exitStatus = -1; ///< -1 when a signal ended the import.
    std::int32_t signal = 0;
    /// The address space that the import could take; 0 when the server tells, which does not know it.
    std::uint64_t memoryBytes = 0;
    std::uint64_t recordsBytes = 0; ///< What the import says its records take, once it has written them.
};

/// The bytes of one of these messages, as a socket carries it.
template <typename Message>
std::span<const char> BytesOf(const Message& message)
{
    return {reinterpret_cast<const char*>(&message), sizeof(message)};
}

} // namespace ImportMessages
