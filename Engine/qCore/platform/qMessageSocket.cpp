/*
 * Sends and receives whole messages with file descriptors attached over local sockets. Sending
 * packs the descriptors into one control message beside the bytes. Receiving waits with poll until
 * the deadline, takes one message and gives its descriptors owners before it judges the result.
 * The overloads that take an OpenFile only pass its descriptor on. Both directions size their
 * control buffer by kMostFilesInAMessage.
 */
#include "platform/qMessageSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace
{
/// As many files as a message of ours carries, and more than any other sender's would.
constexpr std::size_t kMostFilesInAMessage = 8;

/// Room for the control message that carries `count` descriptors, aligned as the kernel fills it.
union FileRoom
{
    char bytes[CMSG_SPACE(sizeof(int) * kMostFilesInAMessage)];
    cmsghdr alignment;
};

/// Waits for the socket to have a message or a hang-up. False when the deadline passes first.
bool WaitUntilReadable(int socket, std::chrono::steady_clock::time_point deadline)
{
    pollfd readable{.fd = socket, .events = POLLIN};
    for (;;)
    {
        // Worked out anew in each round, so a signal does not lengthen the wait. Rounding up turns
        // 0.4 ms into 1 ms instead of a poll that returns at once. A deadline already past becomes
        // 0, which still finds a message that is waiting.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        const int ready = poll(&readable, 1, static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX)));
        if (ready > 0)
            return true;
        if (ready == 0)
            return false;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "Cannot wait for a message");
    }
}

/// Takes over the descriptors that came with a message, closing those beyond `mostFiles`.
void TakeFiles(msghdr& header, std::size_t mostFiles, std::vector<OpenFile>& files)
{
    for (cmsghdr* control = CMSG_FIRSTHDR(&header); control; control = CMSG_NXTHDR(&header, control))
    {
        if (control->cmsg_level != SOL_SOCKET || control->cmsg_type != SCM_RIGHTS)
            continue;
        // The length includes the header, which CMSG_LEN(0) measures; 12 bytes beyond it are 3
        // descriptors.
        const std::size_t count = (control->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i)
        {
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(control) + i * sizeof(int), sizeof(int));
            // The descriptor is already open in this process, so it needs an owner even when it is
            // one too many.
            OpenFile file(descriptor);
            if (files.size() < mostFiles)
                files.push_back(std::move(file));
        }
    }
}
} // namespace

MessageSockets CreateMessageSockets()
{
    int ends[2] = {-1, -1};
    // SOCK_SEQPACKET keeps the message boundaries, so one send answers to one receive.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pair of sockets");
    return {OpenFile(ends[0]), OpenFile(ends[1])};
}

bool SendMessage(const OpenFile& socket, std::span<const char> bytes, std::span<const int> files)
{
    return SendMessage(socket.Descriptor(), bytes, files);
}

bool SendMessage(int socket, std::span<const char> bytes, std::span<const int> files)
{
    if (files.size() > kMostFilesInAMessage)
        return false;
    iovec part{.iov_base = const_cast<char*>(bytes.data()), .iov_len = bytes.size()};
    FileRoom room = {};
    msghdr header{.msg_iov = &part, .msg_iovlen = 1};
    if (!files.empty())
    {
        header.msg_control = room.bytes;
        // The buffer length includes the padding after the data, while `cmsg_len` below leaves it
        // out: for one descriptor on 64-bit Linux, 24 and 20 bytes.
        header.msg_controllen = CMSG_SPACE(sizeof(int) * files.size());
        cmsghdr* control = CMSG_FIRSTHDR(&header);
        control->cmsg_level = SOL_SOCKET;
        control->cmsg_type = SCM_RIGHTS;
        control->cmsg_len = CMSG_LEN(sizeof(int) * files.size());
        std::memcpy(CMSG_DATA(control), files.data(), sizeof(int) * files.size());
    }
    // MSG_NOSIGNAL turns a closed other end into a plain error, where SIGPIPE would by default end
    // the process.
    return TEMP_FAILURE_RETRY(sendmsg(socket, &header, MSG_NOSIGNAL)) == static_cast<ssize_t>(bytes.size());
}

Receipt ReceiveMessage(const OpenFile& socket, std::chrono::steady_clock::time_point deadline, std::size_t longest,
                       std::size_t mostFiles, ReceivedMessage& message)
{
    return ReceiveMessage(socket.Descriptor(), deadline, longest, mostFiles, message);
}

Receipt ReceiveMessage(int socket, std::chrono::steady_clock::time_point deadline, std::size_t longest,
                       std::size_t mostFiles, ReceivedMessage& message)
{
    message = {};
    if (!WaitUntilReadable(socket, deadline))
        return Receipt::kTimedOut;
    message.bytes.resize(longest);
    iovec part{.iov_base = message.bytes.data(), .iov_len = message.bytes.size()};
    // Zeroed, so that after a failed recvmsg TakeFiles meets an empty header and takes no
    // descriptor from it.
    FileRoom room = {};
    msghdr header{.msg_iov = &part, .msg_iovlen = 1, .msg_control = room.bytes, .msg_controllen = sizeof(room.bytes)};
    // The descriptors arrive already marked close-on-exec, which leaves no moment for a program
    // started by another thread to inherit them.
    const ssize_t count = TEMP_FAILURE_RETRY(recvmsg(socket, &header, MSG_CMSG_CLOEXEC | MSG_DONTWAIT));
    // Has to come before the check of `count`, so that clearing the message also lets go of files
    // that came without bytes.
    TakeFiles(header, mostFiles, message.files);
    // A count of 0 is read as a hang-up, so a message needs at least one byte to arrive as one.
    if (count <= 0)
    {
        message = {};
        return Receipt::kClosed;
    }
    message.bytes.resize(static_cast<std::size_t>(count));
    return Receipt::kMessage;
}
