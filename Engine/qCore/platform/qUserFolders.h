#pragma once

#include <filesystem>
#include <optional>

/// Where programs keep the user's data: $XDG_DATA_HOME, else ~/.local/share. Nothing when the environment names
/// neither. The folder need not exist.
QCORE_API std::optional<std::filesystem::path> GetUserDataDir();
