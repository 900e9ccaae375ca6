#include "platform/qUserFolders.h"

#include <cstdlib>

namespace
{

/// By the desktop's convention, an empty or relative value counts as unset.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !std::filesystem::path(value).is_absolute())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::filesystem::path> GetUserDataDir()
{
    if (auto folder = FolderFromEnvironment("XDG_DATA_HOME"))
        return folder;
    if (const auto home = FolderFromEnvironment("HOME"))
        return *home / ".local" / "share";
    return std::nullopt;
}
