#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Tells one state of a file from another without reading it.
struct FileStamp
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::uint32_t mode = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

/// No value when there is no such file.
QCORE_API std::optional<FileStamp> StampOf(const char* path);

/// Owns an unbuffered file of the operating system. Every operation on one that is not open fails.
class QCORE_API OpenFile
{
public:
    /// Opens regular files only, so that a folder or a pipe under the name neither misleads nor blocks the reader.
    static OpenFile ForReading(const char* path);

    /// Creates the file if it is missing.
    static OpenFile ForAppending(const char* path);

    /// Takes over the result of `open` or the like, which is negative on failure.
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    OpenFile(OpenFile&& other) noexcept;
    /// Closes the file this held.
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile() { Close(); }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    /// False also when the close reveals that an earlier write failed.
    bool Close();

    /// Fills all of `bytes` or fails. Leaves the file position alone, so threads may call it at once.
    bool ReadAt(std::uint64_t offset, std::span<char> bytes) const;
    std::optional<std::string> ReadToEnd() const;

    /// Writes all of `bytes` or fails.
    bool Write(std::string_view bytes) const;

    /// 0 when it is not known.
    std::uint64_t Size() const;
    std::optional<FileStamp> Stamp() const;

    /// The stamp of a file just written, which any later write is sure to change.
    ///
    /// Older kernels date writes by a clock that ticks every few milliseconds, so a quick rewrite of the same size
    /// would go unnoticed. A file that bears the current tick is therefore dated again, by the precise clock.
    std::optional<FileStamp> LastingStamp() const;

private:
    int m_descriptor;
};
