#pragma once

// What the content browser does on the disk. Nothing here throws or replaces an item, and a link is an item of its
// own: deleting or renaming it leaves what it points to alone.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BrowserItem
{
    std::string name;
    std::filesystem::path path;
    bool isFolder = false; ///< Or a link to one.
};

/// The kind of item that is a folder. The kind of a file is its extension.
inline constexpr std::string_view kFolderKind = "/";

/// The folders, then the files, each by name. Empty, with `error` set, when the folder cannot be listed.
std::vector<BrowserItem> ListBrowserItems(const std::filesystem::path& folder, std::error_code& error);

/// Makes "new_item" of that kind in `folder`, unless it is there already, and gives its path. A new file holds one
/// comment line, in Lua for a script. A failure is logged.
std::optional<std::filesystem::path> CreateBrowserItem(const std::filesystem::path& folder, std::string_view kind);

/// An empty or unchanged name succeeds and does nothing. A name that would leave the item's folder ("..", or one with
/// a separator), a name that is taken and any other failure are logged and move nothing. A script takes its
/// variables file along ("a.graph_vars.lua" of "a.graph.lua"), and the node editor saves its graph under the new name
/// when it was this one; a failure to move the variables file is logged and leaves it where it was.
[[nodiscard]] bool RenameBrowserItem(const std::filesystem::path& item, const std::string& newName);

/// Removes a file, a link or an empty folder. A failure is logged.
void DeleteBrowserItem(const std::filesystem::path& item);
