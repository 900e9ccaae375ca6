#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The bytes of `path` from the mounted archives, or nothing. Reports nothing.
QCORE_API std::optional<std::string> ReadArchiveFile(const std::string& path);

/// The bytes of `path` from the mounted archives, else from the disk, else nothing. Reports nothing.
QCORE_API std::optional<std::string> ReadArchiveOrDiskFile(const std::string& path);

/// Every regular file below `folder` on the disk, sorted, each path starting with `folder` as given.
///
/// Follows links but enters no folder twice, so a cycle ends. Skips what cannot be read and never throws.
QCORE_API std::vector<std::filesystem::path> ListFilesRecursively(const std::filesystem::path& folder);
