/*
 * Lists, creates, renames and deletes what the content browser shows. It uses the error-code forms
 * of the filesystem calls: a listing hands its error to the caller, and the other operations log
 * theirs. A rename checks the new names before it moves anything, then carries along the graph's
 * variables file and the path that the node editor has open.
 */
#include "browser/qBrowserFiles.h"

#include "graph/qGraph.h"
#include "graph/qVariablesFile.h"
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
    // symlink_status looks at the link itself, where a plain fs::exists would follow it. A status
    // that cannot be read counts as free.
    return fs::exists(fs::symlink_status(path, ignored));
}

bool CreateFolder(const fs::path& path, std::string& reason)
{
    std::error_code error;
    fs::create_directory(path, error);
    reason = error.message();
    // The error decides, because create_directory also returns false, without an error, for a
    // folder that is already there.
    return !error;
}

bool IsScriptFile(const fs::path& path)
{
    return path.extension() == kScriptKind;
}

/// The variables file of a graph moves with it; nothing moves when its new name is taken.
std::optional<std::pair<fs::path, fs::path>> CompanionMove(const fs::path& item, const fs::path& target,
                                                           bool& isBlocked)
{
    isBlocked = false;
    // Renaming "a.lua" to "a.txt" leaves the variables file where it is.
    if (!IsScriptFile(item) || !IsScriptFile(target))
        return std::nullopt;
    fs::path from = VariablesFileOf(item);
    if (!IsNameTaken(from))
        return std::nullopt;
    fs::path to = VariablesFileOf(target);
    // The pair is returned even when blocked, so that the caller can name the file in the way.
    isBlocked = IsNameTaken(to);
    return std::pair{std::move(from), std::move(to)};
}

/// The node editor keeps saving to the graph that it has open, under its new name.
void FollowOpenedGraph(const fs::path& item, const fs::path& target)
{
    if (!g_editorGraph.graphFilePath.empty() && fs::path(g_editorGraph.graphFilePath) == item)
    {
        g_editorGraph.graphFilePath = target.string();
        CopyToBuffer(target.filename().string(), g_editorGraph.scriptNameBuffer);
    }
}

} // namespace

std::vector<BrowserItem> ListBrowserItems(const fs::path& folder, std::error_code& error)
{
    std::vector<BrowserItem> items;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        // A separate error, so that a link to nowhere is listed as a file and does not end the
        // loop.
        std::error_code brokenLink;
        items.push_back({entry->path().filename().string(), entry->path(), entry->is_directory(brokenLink)});
    }
    // A listing that fails halfway gives nothing, not a part of the folder.
    if (error)
        return {};
    // False sorts before true, so `a` and `b` trade places for isFolder to put folders first:
    // folder "z" comes before file "a".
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
    // The name is tested first, so an existing "new_item.lua" keeps its contents and its path is
    // returned as if new.
    if (IsNameTaken(path) || (isFolder ? CreateFolder(path, reason) : ReplaceFile(path, text, &reason)))
        return path;
    LOG.String("Error creating " + path.string() + ": " + reason);
    return std::nullopt;
}

bool RenameBrowserItem(const fs::path& item, const std::string& newName)
{
    // Nothing to do counts as success.
    if (newName.empty() || newName == item.filename())
        return true;
    if (!IsPlainFileName(newName))
    {
        LOG.String("Invalid name: " + newName);
        return false;
    }

    // Joined as text, or a name that starts with a slash would stand for itself.
    const fs::path target = item.parent_path().string() + '/' + newName;
    bool isCompanionBlocked = false;
    const auto companion = CompanionMove(item, target, isCompanionBlocked);
    // fs::rename can replace an existing file without a word, so both new names must be free
    // before either file moves.
    if (IsNameTaken(target) || isCompanionBlocked)
    {
        LOG.String("File already exists: " + (isCompanionBlocked ? companion->second.filename().string() : newName));
        return false;
    }
    std::error_code error;
    fs::rename(item, target, error);
    if (error)
    {
        LOG.String("Error renaming file: " + error.message());
        return false;
    }
    // Runs only once the file has moved; after a failed rename the editor must keep its old path.
    FollowOpenedGraph(item, target);
    // A failure here is only logged: the item has its new name by now, so the result stays true.
    if (companion)
    {
        fs::rename(companion->first, companion->second, error);
        if (error)
            LOG.String("Error renaming " + companion->first.string() + ": " + error.message());
    }
    return true;
}

void DeleteBrowserItem(const fs::path& item)
{
    std::error_code error;
    // Removes a file, an empty folder or a link itself, not what it points to. A folder with
    // contents fails and is logged; an item already gone is no error.
    fs::remove(item, error);
    if (error)
        LOG.String("Error deleting " + item.string() + ": " + error.message());
}
