/*
 * Reads whole files from the mounted archives or the disk and lists the files below a folder. An
 * archive's copy takes precedence over one on disk. The listing walks folders from a queue,
 * remembers their resolved paths so that links cannot make it loop, and skips what it cannot read
 * instead of throwing.
 */
#include "qFileAccess.h"

#include "platform/qFiles.h"
#include "qVirtualFileSystem.h"

#include <algorithm>
#include <deque>
#include <set>

namespace fs = std::filesystem;

namespace
{
std::vector<fs::directory_entry> ReadableEntries(const fs::path& folder)
{
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // An error ends the loop but keeps the entries read so far; a folder that cannot be opened
    // gives none.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(*entry);
    // The system lists a folder in no fixed order, so sorting makes the walk repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}
} // namespace

std::optional<std::string> ReadArchiveFile(const std::string& path)
{
    std::vector<char> bytes;
    if (!g_VFS.ReadFile(path, bytes))
        return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> ReadArchiveOrDiskFile(const std::string& path)
{
    if (std::optional<std::string> packed = ReadArchiveFile(path))
        return packed;
    return ReadDiskFile(path);
}

std::vector<fs::path> ListFilesRecursively(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::set<fs::path> visited;
    std::deque<fs::path> pending{folder};
    std::error_code ignored;
    while (!pending.empty())
    {
        const fs::path current = std::move(pending.front());
        pending.pop_front();
        // The resolved path is the same for a folder and for links to it, so each is entered once
        // and a link to a parent ends here.
        if (!visited.insert(fs::canonical(current, ignored)).second)
            continue;
        for (const fs::directory_entry& entry : ReadableEntries(current))
        {
            // Links wait until last, so that a folder is listed under its own name rather than under an alias.
            if (entry.is_directory(ignored))
                pending.insert(entry.is_symlink(ignored) ? pending.end() : pending.begin(), entry.path());
            else if (entry.is_regular_file(ignored))
                files.push_back(entry.path());
        }
    }
    // The walk takes subfolders in its own order, so the full list is sorted once more by path.
    std::sort(files.begin(), files.end());
    return files;
}
