/*
 * Wraps a file descriptor with whole reads, whole writes and stamps of the file's state. A move
 * leaves -1 behind, so two objects do not hold the same descriptor. Transfers are repeated after
 * signals and continued after partial results, until they are complete or fail. A stamp gathers
 * device, inode, size, mode and modification time, so that two of them can be compared.
 */
#include "platform/qOpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

namespace
{
FileStamp ToStamp(const struct stat& status)
{
    return {status.st_dev,  status.st_ino,         static_cast<std::uint64_t>(status.st_size),
            status.st_mode, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}
} // namespace

std::optional<FileStamp> StampOf(const char* path)
{
    struct stat status = {};
    return stat(path, &status) == 0 ? std::optional(ToStamp(status)) : std::nullopt;
}

OpenFile OpenFile::ForReading(const char* path)
{
    // Opening a device can act on it, so a name that leads elsewhere is not opened at all; the check after the open
    // covers a file that was replaced in between.
    struct stat named = {};
    if (stat(path, &named) != 0 || !S_ISREG(named.st_mode))
        return OpenFile(-1);
    // O_NONBLOCK keeps the open from hanging if the name has become a pipe since the check above.
    OpenFile file(open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status = {};
    if (file.IsOpen() && (fstat(file.m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)))
        file.Close();
    return file;
}

OpenFile OpenFile::ForAppending(const char* path)
{
    return OpenFile(open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, DEFFILEMODE));
}

OpenFile::OpenFile(OpenFile&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept
{
    // Moving an object onto itself would otherwise close the descriptor it is meant to keep.
    if (this != &other)
    {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

bool OpenFile::Close()
{
    // The member is cleared before the close, so a second call gives false and cannot close a
    // number that has since been reused.
    return IsOpen() && close(std::exchange(m_descriptor, -1)) == 0;
}

bool OpenFile::ReadAt(std::uint64_t offset, std::span<char> bytes) const
{
    while (!bytes.empty())
    {
        // pread leaves the file position alone, so this does not disturb ReadToEnd, which reads on
        // from that position.
        const ssize_t count =
            TEMP_FAILURE_RETRY(pread(m_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)));
        if (count <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
        offset += static_cast<std::uint64_t>(count);
    }
    // Reached at once for an empty span, where only an open file counts as success.
    return IsOpen();
}

std::optional<std::string> OpenFile::ReadToEnd() const
{
    // The size is only a hint: pipes and the files of /proc claim to be empty.
    constexpr std::size_t kSpareRoom = 1024;
    // A file of 5000 bytes gets room for 6024: the first read can take it all and the next finds
    // the end without growing the buffer.
    std::string bytes(Size() + kSpareRoom, '\0');
    std::size_t used = 0;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(m_descriptor, bytes.data() + used, bytes.size() - used)))
    {
        if (count < 0)
            return std::nullopt;
        used += static_cast<std::size_t>(count);
        // A full buffer has to grow here, since a read of zero bytes would return 0 and look like
        // the end.
        if (used == bytes.size())
            bytes.resize(2 * used);
    }
    bytes.resize(used);
    return bytes;
}

bool OpenFile::Write(std::string_view bytes) const
{
    while (!bytes.empty())
    {
        const ssize_t count = TEMP_FAILURE_RETRY(write(m_descriptor, bytes.data(), bytes.size()));
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return IsOpen();
}

std::uint64_t OpenFile::Size() const
{
    // Without a stamp the size is 0, the same as for an empty file.
    return Stamp().value_or(FileStamp{}).size;
}

std::optional<FileStamp> OpenFile::Stamp() const
{
    struct stat status = {};
    return IsOpen() && fstat(m_descriptor, &status) == 0 ? std::optional(ToStamp(status)) : std::nullopt;
}

std::optional<FileStamp> OpenFile::LastingStamp() const
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const std::optional<FileStamp> stamp = Stamp();
    // File times usually come from the coarse clock, which moves in ticks. A time equal to the
    // current tick could be given again to a later write, while an older one can be returned as it
    // is.
    if (!stamp || stamp->modifiedSeconds != now.tv_sec || stamp->modifiedNanoseconds != now.tv_nsec)
        return stamp;

    clock_gettime(CLOCK_REALTIME, &now);
    // Sets a modification time from the fine clock, which a further write in the same tick is
    // unlikely to repeat. The access time is left alone, and the stamp is taken again because the
    // file's time has changed.
    const timespec accessedAndModified[] = {{.tv_nsec = UTIME_OMIT}, now};
    return futimens(m_descriptor, accessedAndModified) == 0 ? Stamp() : std::nullopt;
}
