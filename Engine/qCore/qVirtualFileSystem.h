#pragma once

#include <cstddef>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MountedArchive;

/// Read-only access to the files of packed archives. It never looks at the disk; qFileAccess.h does.
///
/// Any thread may read. `Mount`, `UnmountAll` and `EnableLogging` must not overlap a read.
class QCORE_API VirtualFileSystem
{
public:
    VirtualFileSystem();
    ~VirtualFileSystem();

    /// Adds an archive after the others. On failure says why on standard error and adds nothing.
    bool Mount(const std::string& archivePath);
    void UnmountAll();
    std::size_t MountCount() const;

    /// Reads from the first archive that lists `path`. When none does, `out` is untouched.
    bool ReadFile(const std::string& path, std::vector<char>& out);

    /// A stream over the file's bytes. Null, with a warning on standard error, when it is missing or empty.
    std::unique_ptr<std::istream> OpenFileStream(const std::string& path);

    /// The paths that start with `prefix` exactly as written, archive by archive in mount order.
    std::vector<std::string> ListFiles(const std::string& prefix) const;

    /// Prints every path and size on standard output.
    void ListFiles() const;

    /// The lexical normal form with forward slashes, less a leading "../": "..\configs\x.cfg" is "configs/x.cfg".
    /// Empty when that leaves nothing, as for "../..".
    static std::string NormalizePath(const std::string& path);

    /// Starts tracing every read request to `logPath`, in place of any earlier trace log.
    void EnableLogging(const std::string& logPath);
    bool IsLogOpen() const;

    /// Adds a line to the trace log, if it is open.
    void Log(const std::string& message);

private:
    std::ofstream m_logStream;
    std::vector<std::unique_ptr<MountedArchive>> m_archives;
    std::mutex m_logStreamMutex;
};

extern QCORE_API VirtualFileSystem g_VFS;
