#pragma once

#include "platform/qOpenFile.h"

#include <chrono>
#include <span>
#include <vector>

/// A pair of connected sockets that carry whole messages between processes, each message with open files attached.
/// Both ends are closed when a program is started from this one.
struct MessageSockets
{
    OpenFile ours;
    OpenFile theirs; ///< To hand to another process, and to close here once it has it.
};

/// Throws `std::system_error` when the sockets cannot be made.
QCORE_API MessageSockets CreateMessageSockets();

/// Sends `bytes`, and a copy of each of `files`, as one message. False when the other end is gone.
QCORE_API bool SendMessage(const OpenFile& socket, std::span<const char> bytes, std::span<const int> files = {});

/// The same, through a socket that is only a descriptor, as in the import server.
QCORE_API bool SendMessage(int socket, std::span<const char> bytes, std::span<const int> files = {});

struct ReceivedMessage
{
    std::vector<char> bytes;
    std::vector<OpenFile> files;
};

enum class Receipt
{
    kMessage,
    kClosed, ///< The other end is gone, and every message it sent has been taken.
    kTimedOut,
};

/// Waits until `deadline` for the next message, of at most `longest` bytes and `mostFiles` files: a longer one is cut
/// short, and files beyond the count are closed.
QCORE_API Receipt ReceiveMessage(const OpenFile& socket, std::chrono::steady_clock::time_point deadline,
                                 std::size_t longest, std::size_t mostFiles, ReceivedMessage& message);

/// The same, through a socket that is only a descriptor.
QCORE_API Receipt ReceiveMessage(int socket, std::chrono::steady_clock::time_point deadline, std::size_t longest,
                                 std::size_t mostFiles, ReceivedMessage& message);
