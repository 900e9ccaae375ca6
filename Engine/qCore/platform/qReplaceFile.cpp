#include "platform/qFiles.h"
#include "platform/qOpenFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr std::string_view kTemporaryPrefix = ".saving-";

[[noreturn]] void Fail(int error)
{
    throw std::system_error(error, std::generic_category());
}

void Check(bool succeeded)
{
    if (!succeeded)
        Fail(errno);
}

/// Unlike `fs::canonical`, this follows a link whose target does not exist yet.
fs::path FollowLinks(fs::path path)
{
    constexpr int kMaxLinks = 40;
    for (int followed = 0; fs::is_symlink(path); ++followed)
    {
        if (followed == kMaxLinks)
            Fail(ELOOP);
        path = path.parent_path() / fs::read_symlink(path);
    }
    return path;
}

/// The status of the file to be replaced, or nothing for a new file. Throws for one that must stay.
std::optional<struct stat> StatReplaceable(const fs::path& target)
{
    struct stat status = {};
    if (stat(target.c_str(), &status) != 0)
    {
        Check(errno == ENOENT);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode))
        Fail(S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP);
    // A rename asks only the folder for permission, and `access` lets the superuser write anything.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        Fail(EACCES);
    Check(access(target.c_str(), W_OK) == 0);
    return status;
}

/// Whether the file that `path` names now is the one open as `descriptor`.
bool IsStillNamed(const fs::path& path, int descriptor)
{
    struct stat named = {};
    struct stat open = {};
    return stat(path.c_str(), &named) == 0 && fstat(descriptor, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

/// A new file beside the target that removes itself unless it has become the target.
///
/// It holds an advisory lock on the file until it is gone or renamed, which tells a starting program that the save
/// is running; a file of its pattern that nobody holds was left by a save that was cut off.
class TemporaryFile
{
public:
    explicit TemporaryFile(const fs::path& target)
        : m_path(target.parent_path() / (std::string(kTemporaryPrefix) + std::to_string(std::random_device{}()))),
          m_file(open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE)),
          m_lock(m_file.IsOpen() ? fcntl(m_file.Descriptor(), F_DUPFD_CLOEXEC, 0) : -1)
    {
        Check(m_file.IsOpen());
        try
        {
            Lock();
        }
        catch (const std::system_error&)
        {
            // The destructor will not run, and the name is ours only while it names our file.
            if (IsStillNamed(m_path, m_file.Descriptor()))
                unlink(m_path.c_str());
            throw;
        }
    }

    ~TemporaryFile()
    {
        if (!m_wasRenamed)
            unlink(m_path.c_str());
    }

    void TakePermissionsFrom(const struct stat& status)
    {
        // Only the superuser may give a file away; for anyone else it is enough to keep the mode.
        [[maybe_unused]] const int ownerResult = fchown(m_file.Descriptor(), status.st_uid, status.st_gid);
        Check(fchmod(m_file.Descriptor(), status.st_mode & ALLPERMS) == 0);
    }

    void WriteAndClose(std::string_view text)
    {
        Check(m_file.Write(text));
        Check(fsync(m_file.Descriptor()) == 0);
        Check(m_file.Close());
    }

    void RenameTo(const fs::path& target)
    {
        fs::rename(m_path, target);
        m_wasRenamed = true;
    }

private:
    void Lock() const
    {
        Check(m_lock.IsOpen() && flock(m_lock.Descriptor(), LOCK_EX | LOCK_NB) == 0);
        // A start may have taken the file for abandoned between its creation and the lock.
        if (!IsStillNamed(m_path, m_lock.Descriptor()))
            Fail(ENOENT);
    }

    fs::path m_path;
    OpenFile m_file;
    OpenFile m_lock; ///< Shares the lock with `m_file`, and keeps it past the close of that until the rename.
    bool m_wasRenamed = false;
};

bool IsTemporaryName(const std::string& name)
{
    return name.size() > kTemporaryPrefix.size() && name.starts_with(kTemporaryPrefix) &&
           name.find_first_not_of("0123456789", kTemporaryPrefix.size()) == std::string::npos;
}

/// Removes the file if no running save holds its lock.
bool RemoveIfAbandoned(const fs::path& path)
{
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.IsOpen() || flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0)
        return false;
    return IsStillNamed(path, file.Descriptor()) && unlink(path.c_str()) == 0;
}
} // namespace

int RemoveAbandonedSaves(const fs::path& folder)
{
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error))
    {
        std::error_code ignored;
        if (IsTemporaryName(entry->path().filename().string()) && entry->is_regular_file(ignored) &&
            !entry->is_symlink(ignored) && RemoveIfAbandoned(entry->path()))
            ++removed;
    }
    return removed;
}

bool ReplaceFile(const fs::path& path, std::string_view text, std::string* reason)
{
    try
    {
        const fs::path target = FollowLinks(path);
        const std::optional<struct stat> existing = StatReplaceable(target);
        TemporaryFile temporary(target);
        if (existing)
            temporary.TakePermissionsFrom(*existing);
        temporary.WriteAndClose(text);
        temporary.RenameTo(target);
        return true;
    }
    catch (const std::system_error& error)
    {
        if (reason)
            *reason = error.code().message();
        return false;
    }
}
