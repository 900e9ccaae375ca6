#include "qImportServer.h"

#include "platform/qMessageSocket.h"
#include "qImportChild.h"
#include "qImportMessages.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace
{
using namespace ImportMessages;

/// The share of what the machine has available that the imports running at once may take between them: the rest is
/// the editor's, to copy in what they hand back.
constexpr std::uint64_t kShareNumerator = 3;
constexpr std::uint64_t kShareDenominator = 4;

constexpr std::uint64_t kBytesInAKilobyte = 1024;

/// Spares kept: two let requests that follow each other closely, as at start-up, each find one that is warm.
constexpr std::size_t kSpares = 2;

/// An import that runs, and where to say how it ended.
struct Import
{
    pid_t id;
    int handle;
    int reply;
    bool killed = false; ///< Once its service has hung up: its hang-up is not watched again until it has ended.
};

/// A process forked ahead of the next request, so that the request does not wait for the fork, nor for the spare to
/// warm up.
struct Spare
{
    pid_t id;
    int handle;
    int orders;
};

/// A field of /proc/meminfo, in bytes; 0 when it is missing.
std::uint64_t MemoryInfo(const char* field)
{
    FILE* info = std::fopen("/proc/meminfo", "re");
    if (!info)
        return 0;
    char name[64];
    unsigned long long kilobytes = 0;
    std::uint64_t bytes = 0;
    while (std::fscanf(info, "%63s %llu%*[^\n]", name, &kilobytes) == 2)
    {
        if (std::strcmp(name, field) == 0)
        {
            bytes = kilobytes * kBytesInAKilobyte;
            break;
        }
    }
    std::fclose(info);
    return bytes;
}

/// The address space that this process has mapped already, and that an import inherits.
std::uint64_t OwnAddressSpace()
{
    FILE* statm = std::fopen("/proc/self/statm", "re");
    unsigned long long pages = 0;
    if (statm)
    {
        if (std::fscanf(statm, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

/// What the machine has available, and what the server maps, as read at one moment. Reading them takes a good part of
/// a small import, so the server reads them after each import has started and at least once a second while it waits,
/// not while an import waits for its limit.
class MemoryReading
{
public:
    MemoryReading() { Refresh(); }

    void Refresh()
    {
        m_available = MemoryInfo("MemAvailable:");
        if (m_available == 0)
            m_available = MemoryInfo("MemTotal:");
        m_ownAddressSpace = OwnAddressSpace();
        m_takenAt = std::chrono::steady_clock::now();
    }

    bool IsStale() const { return std::chrono::steady_clock::now() - m_takenAt >= kLongestAge; }

    /// What a new import may take: a share of what the machine has available, split with the imports that run
    /// already, on top of what it inherits. Never more than the request allows.
    std::uint64_t LimitFor(std::uint64_t requested, std::size_t running) const
    {
        if (m_available == 0)
            return requested;
        const std::uint64_t share = m_available / kShareDenominator * kShareNumerator / (running + 1);
        const std::uint64_t limit = m_ownAddressSpace + share;
        return requested == 0 ? limit : std::min(requested, limit);
    }

    static constexpr std::chrono::seconds kLongestAge{1};

private:
    std::uint64_t m_available = 0;
    std::uint64_t m_ownAddressSpace = 0;
    std::chrono::steady_clock::time_point m_takenAt;
};

/// The bytes of one fixed-size message.
template <typename Message>
std::span<const char> BytesOf(const Message& message)
{
    return {reinterpret_cast<const char*>(&message), sizeof(message)};
}

bool Send(int socket, const Reply& reply, int file = -1)
{
    return SendMessage(socket, BytesOf(reply), file < 0 ? std::span<const int>() : std::span(&file, 1));
}

void EndAndReap(pid_t id)
{
    kill(id, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(id, nullptr, 0));
}

int OpenHandle(pid_t id)
{
    return static_cast<int>(syscall(SYS_pidfd_open, id, 0));
}

class Server
{
public:
    explicit Server(Assimp::Importer& importer) : m_importer(importer), m_id(getpid()) {}

    void Serve()
    {
        do
        {
            // After the request that took one, so that the request had no fork to wait for.
            while (m_spares.size() < kSpares && MakeSpare())
            {
            }
        } while (WaitAndServe());
        for (const Import& import : m_imports)
            EndAndReap(import.id);
        while (!m_spares.empty())
            DropSpare();
    }

private:
    /// False once the service has gone.
    bool WaitAndServe()
    {
        std::vector<pollfd> watched = {{.fd = kRequestsDescriptor, .events = POLLIN}};
        for (const Import& import : m_imports)
        {
            watched.push_back({.fd = import.handle, .events = POLLIN});
            // A service that no longer waits for an import has hung up its reply socket. That stays so until the
            // import has ended, and a negative descriptor keeps poll from waking at once for it again.
            watched.push_back({.fd = import.killed ? -1 : import.reply, .events = 0});
        }
        const int ready = poll(watched.data(), watched.size(),
                               static_cast<int>(std::chrono::milliseconds(MemoryReading::kLongestAge).count()));
        if (ready < 0)
            return errno == EINTR;
        // After what woke the server has been served, so that no request waits for it.
        const auto refreshAfter = [this](bool serving) {
            if (m_memory.IsStale())
                m_memory.Refresh();
            return serving;
        };

        for (std::size_t i = 0; i < m_imports.size(); ++i)
        {
            if (watched[1 + 2 * i + 1].revents & (POLLHUP | POLLERR))
            {
                kill(m_imports[i].id, SIGKILL);
                m_imports[i].killed = true;
            }
        }
        // Ended imports are taken out in reverse, so that the indices of the others stay.
        for (std::size_t i = m_imports.size(); i-- > 0;)
        {
            if (watched[1 + 2 * i].revents & POLLIN)
                Reap(i);
        }
        if (watched[0].revents & POLLIN)
            return refreshAfter(TakeRequest());
        return refreshAfter((watched[0].revents & (POLLHUP | POLLERR)) == 0);
    }

    void Reap(std::size_t index)
    {
        const Import import = m_imports[index];
        m_imports.erase(m_imports.begin() + static_cast<std::ptrdiff_t>(index));
        int status = 0;
        Reply ended{.kind = ReplyKind::kEnded};
        if (TEMP_FAILURE_RETRY(waitpid(import.id, &status, 0)) == import.id)
        {
            if (WIFSIGNALED(status))
                ended.signal = WTERMSIG(status);
            else if (WIFEXITED(status))
                ended.exitStatus = WEXITSTATUS(status);
        }
        Send(import.reply, ended);
        close(import.reply);
        close(import.handle);
    }

    /// False when the service has closed its end.
    bool TakeRequest()
    {
        Request request;
        iovec part{.iov_base = &request, .iov_len = sizeof(request)};
        union
        {
            char bytes[CMSG_SPACE(sizeof(int) * kRequestFiles)];
            cmsghdr alignment;
        } room = {};
        msghdr header{.msg_iov = &part, .msg_iovlen = 1, .msg_control = room.bytes, .msg_controllen = sizeof(room)};
        const ssize_t count = TEMP_FAILURE_RETRY(recvmsg(kRequestsDescriptor, &header, MSG_DONTWAIT));
        if (count == 0)
            return false;
        if (count < 0)
            return errno == EAGAIN;

        std::array<int, kRequestFiles> files;
        files.fill(-1);
        const cmsghdr* control = CMSG_FIRSTHDR(&header);
        const bool whole = control && control->cmsg_type == SCM_RIGHTS &&
                           control->cmsg_len == CMSG_LEN(sizeof(int) * kRequestFiles) &&
                           count == static_cast<ssize_t>(sizeof(request)) && !(header.msg_flags & MSG_CTRUNC);
        if (control && control->cmsg_type == SCM_RIGHTS)
        {
            const std::size_t received = (control->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            std::memcpy(files.data(), CMSG_DATA(control), sizeof(int) * std::min<std::size_t>(received, files.size()));
        }
        request.hint.back() = '\0';
        if (whole)
            Start(request, files);
        for (const int file : files)
        {
            if (file >= 0 && (!whole || file != files[kReplySocket]))
                close(file);
        }
        return true;
    }

    /// False when no process could be forked.
    bool MakeSpare()
    {
        int ends[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        const pid_t id = fork();
        if (id == 0)
            ServeOneImport(ends[1], m_id, m_importer);
        close(ends[1]);
        const int handle = id < 0 ? -1 : OpenHandle(id);
        if (handle < 0)
        {
            if (id > 0)
                EndAndReap(id);
            close(ends[0]);
            return false;
        }
        m_spares.push_back({id, handle, ends[0]});
        return true;
    }

    /// Ends the oldest spare.
    void DropSpare()
    {
        const Spare spare = m_spares.front();
        m_spares.erase(m_spares.begin());
        EndAndReap(spare.id);
        close(spare.handle);
        close(spare.orders);
    }

    bool OldestSpareIsAlive() const
    {
        pollfd ended{.fd = m_spares.front().handle, .events = POLLIN};
        return poll(&ended, 1, 0) == 0;
    }

    void Start(const Request& request, const std::array<int, kRequestFiles>& files)
    {
        const int reply = files[kReplySocket];
        // A spare that was killed while it waited is replaced. The oldest has had the longest to warm up.
        while (!m_spares.empty() && !OldestSpareIsAlive())
            DropSpare();
        if (m_spares.empty() && !MakeSpare())
        {
            Send(reply, {.kind = ReplyKind::kNotStarted, .error = errno});
            close(reply);
            return;
        }
        // Said before the order is handed over, since the import says itself when it has ended.
        const Order order{request, m_memory.LimitFor(request.memoryBytes, m_imports.size())};
        const Spare started = m_spares.front();
        m_spares.erase(m_spares.begin());
        Send(reply, {.kind = ReplyKind::kStarted, .memoryBytes = order.memoryBytes}, started.handle);
        const bool handed = SendMessage(started.orders, BytesOf(order), files);
        const int error = errno;
        close(started.orders);
        if (!handed)
        {
            EndAndReap(started.id);
            close(started.handle);
            Send(reply, {.kind = ReplyKind::kNotStarted, .error = error});
            close(reply);
            return;
        }
        m_imports.push_back({started.id, started.handle, reply});
        m_memory.Refresh();
    }

    Assimp::Importer& m_importer;
    pid_t m_id;
    std::vector<Import> m_imports;
    std::vector<Spare> m_spares;
    MemoryReading m_memory;
};
} // namespace

void ServeImports(Assimp::Importer& importer)
{
    Server(importer).Serve();
}
