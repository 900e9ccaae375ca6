#include "qImportServer.h"

#include "platform/qMessageSocket.h"
#include "qImportChild.h"
#include "qImportMessages.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

namespace
{
using namespace ImportMessages;

/// A process forked for a spare of the service, and the server's copy of the spare's socket, where it says how the
/// process ended.
struct Child
{
    std::uint64_t spareId;
    pid_t id;
    int handle;
    OpenFile socket;
    bool killed = false; ///< Once the service has hung up: its hang-up is not watched again until it has ended.
};

/// A spare asked for, that is forked once the import it follows has ended.
struct WaitingSpare
{
    std::uint64_t id;
    std::uint64_t after;
    std::vector<OpenFile> files;
};

void EndAndReap(pid_t id)
{
    kill(id, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(id, nullptr, 0));
}

int OpenHandle(pid_t id)
{
    return static_cast<int>(syscall(SYS_pidfd_open, id, 0));
}

/// Ends the process that `handle` names, which cannot be another even once its number has been given again.
void Kill(int handle)
{
    syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0);
}

class Server
{
public:
    explicit Server(Assimp::Importer& importer) : m_importer(importer), m_id(getpid()) {}

    void Serve()
    {
        while (WaitAndServe())
        {
        }
        for (const Child& child : m_children)
        {
            EndAndReap(child.id);
            close(child.handle);
        }
    }

private:
    /// False once the service has gone.
    bool WaitAndServe()
    {
        std::vector<pollfd> watched = {{.fd = kRequestsDescriptor, .events = POLLIN}};
        for (const Child& child : m_children)
        {
            watched.push_back({.fd = child.handle, .events = POLLIN});
            // A service that no longer waits for a spare or its import has hung up its end. That stays so until the
            // process has ended, and a negative descriptor keeps poll from waking at once for it again.
            watched.push_back({.fd = child.killed ? -1 : child.socket.Descriptor(), .events = 0});
        }
        if (poll(watched.data(), watched.size(), -1) < 0)
            return errno == EINTR;

        for (std::size_t i = 0; i < m_children.size(); ++i)
        {
            if (watched[1 + 2 * i + 1].revents & (POLLHUP | POLLERR))
            {
                Kill(m_children[i].handle);
                m_children[i].killed = true;
            }
        }
        // Ended processes are taken out in reverse, so that the indices of the others stay.
        for (std::size_t i = m_children.size(); i-- > 0;)
        {
            if (watched[1 + 2 * i].revents & POLLIN)
                Reap(i);
        }
        if (watched[0].revents & POLLIN)
            return TakeRequest();
        return (watched[0].revents & (POLLHUP | POLLERR)) == 0;
    }

    void Reap(std::size_t index)
    {
        Child child = std::move(m_children[index]);
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
        int status = 0;
        Reply ended{.kind = ReplyKind::kEnded};
        if (TEMP_FAILURE_RETRY(waitpid(child.id, &status, 0)) == child.id)
        {
            if (WIFSIGNALED(status))
                ended.signal = WTERMSIG(status);
            else if (WIFEXITED(status))
                ended.exitStatus = WEXITSTATUS(status);
        }
        SendMessage(child.socket, BytesOf(ended));
        close(child.handle);
        // Those that waited for this import: their fork and warm-up would have slowed it down.
        ForkWaiting([&](const WaitingSpare& spare) { return spare.after == child.spareId; });
    }

    /// False when the service has closed its end.
    bool TakeRequest()
    {
        ReceivedMessage message;
        const Receipt receipt = ReceiveMessage(kRequestsDescriptor, std::chrono::steady_clock::now(),
                                               sizeof(SpareRequest), kSpareFiles, message);
        if (receipt == Receipt::kClosed)
            return false;
        if (receipt != Receipt::kMessage || message.bytes.size() != sizeof(SpareRequest))
            return true;
        SpareRequest request;
        std::memcpy(&request, message.bytes.data(), sizeof(request));
        if (message.files.empty())
            ForkWaiting([&](const WaitingSpare& spare) { return spare.id == request.id; });
        else if (message.files.size() != kSpareFiles)
            return true;
        else if (IsImporting(request.after))
            m_waiting.push_back({request.id, request.after, std::move(message.files)});
        else
            Fork(request.id, message.files);
        return true;
    }

    bool IsImporting(std::uint64_t spareId) const
    {
        return spareId != 0 &&
               std::ranges::any_of(m_children, [&](const Child& child) { return child.spareId == spareId; });
    }

    /// Forks the spares that wait and that `chosen` picks.
    void ForkWaiting(const std::function<bool(const WaitingSpare&)>& chosen)
    {
        for (std::size_t i = m_waiting.size(); i-- > 0;)
        {
            if (chosen(m_waiting[i]))
            {
                WaitingSpare spare = std::move(m_waiting[i]);
                m_waiting.erase(m_waiting.begin() + static_cast<std::ptrdiff_t>(i));
                Fork(spare.id, spare.files);
            }
        }
    }

    /// Forks the spare that owns `files`, or says on its socket why it could not.
    void Fork(std::uint64_t spareId, std::vector<OpenFile>& files)
    {
        int descriptors[kSpareFiles];
        for (int i = 0; i < kSpareFiles; ++i)
            descriptors[i] = files[i].Descriptor();
        const pid_t id = fork();
        if (id == 0)
            ServeOneImport(descriptors, m_id, m_importer);
        const int handle = id < 0 ? -1 : OpenHandle(id);
        if (handle < 0)
        {
            const int error = errno;
            if (id > 0)
                EndAndReap(id);
            SendMessage(files[kSpareSocket], BytesOf(Reply{.kind = ReplyKind::kNotStarted, .error = error}));
            return;
        }
        // The records and the output are the service's and the process's alone.
        m_children.push_back({spareId, id, handle, std::move(files[kSpareSocket])});
    }

    Assimp::Importer& m_importer;
    pid_t m_id;
    std::vector<Child> m_children;
    std::vector<WaitingSpare> m_waiting;
};
} // namespace

void ServeImports(Assimp::Importer& importer)
{
    Server(importer).Serve();
}
