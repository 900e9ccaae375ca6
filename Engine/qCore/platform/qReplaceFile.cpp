#include "platform/qFiles.h"
#include "platform/qOpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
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

/// A new file beside the target that removes itself unless it has become the target.
class TemporaryFile
{
public:
    explicit TemporaryFile(const fs::path& target)
        : m_path(target.parent_path() / (".saving-" + std::to_string(std::random_device{}()))),
          m_file(open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE))
    {
        Check(m_file.IsOpen());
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
    fs::path m_path;
    OpenFile m_file;
    bool m_wasRenamed = false;
};
} // namespace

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
