/*
 * Reads whole files, tests whether a path can be written and answers questions about paths. Both
 * readers open through OpenFile::ForReading, which accepts regular files only; one reads on to the
 * end, the other sizes its buffer first and logs failures.
 */
#include "platform/qFiles.h"

#include "platform/qOpenFile.h"
#include "qText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <limits>

namespace
{
std::vector<char> ReportUnread(const char* problem, const std::string& path)
{
    std::cerr << "[ReadFileToMemory] " << problem << ": " << EscapeControlCharacters(path) << '\n';
    return {};
}
} // namespace

std::optional<std::string> ReadDiskFile(const std::filesystem::path& path)
{
    const OpenFile file = OpenFile::ForReading(path.c_str());
    return file.IsOpen() ? file.ReadToEnd() : std::nullopt;
}

std::vector<char> ReadFileToMemory(const std::string& path, std::string& extension)
{
    const OpenFile file = OpenFile::ForReading(path.c_str());
    if (!file.IsOpen())
        return ReportUnread("Failed to open file", path);

    const std::uint64_t size = file.Size();
    // Size() also gives 0 when the file cannot be examined, so that case ends here too.
    if (size == 0 || size > std::numeric_limits<std::int32_t>::max())
        return ReportUnread("File is empty or size error", path);

    std::vector<char> bytes(size);
    if (!file.ReadAt(0, bytes))
        return ReportUnread("Failed to read", path);

    extension = LastDotPart(path);
    return bytes;
}

bool CanWriteFile(const std::string& path)
{
    // Without O_TRUNC an existing file keeps its content, and O_NONBLOCK keeps a pipe without a
    // reader from blocking the call.
    constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
    if (OpenFile(open(path.c_str(), kFlags)).IsOpen())
        return true;
    // O_EXCL makes sure that the file removed below is one that this call created.
    if (!OpenFile(open(path.c_str(), kFlags | O_CREAT | O_EXCL, DEFFILEMODE)).IsOpen())
        return false;
    unlink(path.c_str());
    return true;
}

std::string ConvertUtf8ToShortPath(const std::string& path)
{
    std::cout << "[ConvertUtf8ToShortPath] Wide path: " << EscapeControlCharacters(path) << '\n';
    if (access(path.c_str(), F_OK) == 0)
        return path;
    // Saved at once, because the output that follows may change errno.
    const int error = errno;
    std::cerr << "GetShortPathNameW failed: " << error << '\n';
    return {};
}

std::string getExecutableDir()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}
