#pragma once

#include <array>
#include <cstdint>

/// What the model service and the import server say to each other, as messages on sockets that carry open files.
/// Both are built from one tree for one machine, so numbers are in the machine's own order.
///
/// The service sends a `Request` on the server's socket, with the files of `RequestFile` attached. The server answers
/// on the reply socket that came with it: `kStarted` with the handle of the process that imports (or `kNotStarted`),
/// then `kEnded` once that process is gone, and closes the socket. The process itself sends `kEnded` too, as soon as
/// it has written its records and before it has let go of its memory: the first `kEnded` counts.
namespace ImportMessages
{

/// The server's descriptor that receives requests. Its 0 to 2 lead nowhere.
constexpr int kRequestsDescriptor = 3;

/// Room for a format hint, such as ".ply", and its closing NUL.
constexpr std::size_t kHintRoom = 8;

struct Request
{
    std::array<char, kHintRoom> hint = {};
    std::uint64_t memoryBytes = 0; ///< The most address space of the import; 0 for a share of what is available.
};

/// What the server hands a process that it has forked ahead, for it to import: the request, and the limit of its memory
/// that the server has worked out. It comes with the request's files.
struct Order
{
    Request request;
    std::uint64_t memoryBytes = 0; ///< 0 for no limit.
};

/// The files that come with a request, in this order.
enum RequestFile : int
{
    kModelFile,
    kRecordsFile, ///< Receives the meshes, or the importer's reason (qMeshRecords.h).
    kOutputFile,  ///< Receives what the importer prints.
    kReplySocket,
    kRequestFiles,
};

enum class ReplyKind : std::uint32_t
{
    kStarted,    ///< Comes with the process's handle.
    kNotStarted, ///< `error` holds the error number.
    kEnded,
};

struct Reply
{
    ReplyKind kind = ReplyKind::kEnded;
    std::int32_t error = 0;
    std::int32_t exitStatus = -1; ///< -1 when a signal ended the import.
    std::int32_t signal = 0;
    std::uint64_t memoryBytes = 0; ///< The address space that the import may take, once it has started.
};

} // namespace ImportMessages
