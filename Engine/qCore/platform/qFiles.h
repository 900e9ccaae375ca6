#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Replaces or creates `path` with `text`, all or nothing. Keeps the file's permissions, writes through a link and
/// refuses a read-only file. Makes no folders.
///
/// On failure the old file is whole, no temporary file is left and `reason` says why ("Permission denied"), for the
/// caller to report.
[[nodiscard]] QCORE_API bool ReplaceFile(const std::filesystem::path& path, std::string_view text,
                                         std::string* reason = nullptr);

/// Removes, from `folder` and the folders below it, the temporary files that `ReplaceFile` leaves when its process is
/// killed in the middle of a save, except those that a running save holds. Follows no link; reports nothing. Gives
/// how many it removed.
QCORE_API int RemoveAbandonedSaves(const std::filesystem::path& folder);

/// The bytes of a regular file on the disk, or nothing when it cannot be read whole. Reports nothing.
QCORE_API std::optional<std::string> ReadDiskFile(const std::filesystem::path& path);

/// The bytes of a file, with `extension` set to the path from its last dot on. A file that is missing, empty or
/// unreadable is reported on standard error, gives no bytes and leaves `extension` alone.
QCORE_API std::vector<char> ReadFileToMemory(const std::string& path, std::string& extension);

/// Whether a file could be written at `path`. Leaves the disk as it was.
QCORE_API bool CanWriteFile(const std::string& path);

/// Paths have no short form here: gives an existing path back, and reports any other and gives the empty text.
QCORE_API std::string ConvertUtf8ToShortPath(const std::string& path);

/// The folder of the running program, without a trailing separator unless it is the root.
QCORE_API std::string getExecutableDir();
