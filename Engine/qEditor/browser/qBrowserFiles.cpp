#include "browser/qBrowserFiles.h"

#include "platform/qFiles.h"
#include "qLogger.h"
#include "qText.h"

#include <algorithm>
#include <tuple>

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view kScriptKind = ".lua";
constexpr std::string_view kNewScriptText = "-- Created via Content Browser\n";
constexpr std::string_view kNewFileText = "// Created via Content Browser\n";

/// A link that points nowhere takes its name too.
bool IsNameTaken(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool CreateFolder(const fs::path& path, std::string& reason)
{
    std::error_code error;
    fs::create_directory(path, error);
    reason = error.message();
    return !error;
}

} // namespace

std::vector<BrowserItem> ListBrowserItems(const fs::path& folder, std::error_code& error)
{
    std::vector<BrowserItem> items;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        std::error_code brokenLink;
        items.push_back({entry->path().filename().string(), entry->path(), entry->is_directory(brokenLink)});
    }
    if (error)
        return {};
    std::ranges::sort(items, [](const BrowserItem& a, const BrowserItem& b) {
        return std::tie(b.isFolder, a.name) < std::tie(a.isFolder, b.name);
    });
    return items;
}

std::optional<fs::path> CreateBrowserItem(const fs::path& folder, std::string_view kind)
{
    const bool isFolder = kind == kFolderKind;
    const fs::path path = folder / ("new_item" + std::string(isFolder ? "" : kind));
    // A script is run as Lua, so its first line has to be a Lua comment.
    const std::string_view text = kind == kScriptKind ? kNewScriptText : kNewFileText;
    std::string reason;
    if (IsNameTaken(path) || (isFolder ? CreateFolder(path, reason) : ReplaceFile(path, text, &reason)))
        return path;
    LOG.String("Error creating " + path.string() + ": " + reason);
    return std::nullopt;
}

bool RenameBrowserItem(const fs::path& item, const std::string& newName)
{
    if (newName.empty() || newName == item.filename())
        return true;
    if (!IsPlainFileName(newName))
    {
        LOG.String("Invalid name: " + newName);
        return false;
    }

    // Joined as text, or a name that starts with a slash would stand for itself.
    const fs::path target = item.parent_path().string() + '/' + newName;
    if (IsNameTaken(target))
    {
        LOG.String("File already exists: " + newName);
        return false;
    }
    std::error_code error;
    fs::rename(item, target, error);
    if (error)
        LOG.String("Error renaming file: " + error.message());
    return !error;
}

void DeleteBrowserItem(const fs::path& item)
{
    std::error_code error;
    fs::remove(item, error);
    if (error)
        LOG.String("Error deleting " + item.string() + ": " + error.message());
}
