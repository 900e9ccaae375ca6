/*
 * Turns a folder into a workspace the engine can run in. Prepare refuses a folder inside the
 * defaults, creates and fills an empty one, then adds the run folder with its links and clears
 * abandoned saves. Helpers throw short reasons or filesystem errors, and PrepareWorkspace puts the
 * workspace's name in front of either. Preparing a finished workspace again keeps its files and
 * accepts its links.
 */
#include "qWorkspace.h"

#include "platform/qFiles.h"
#include "platform/qUserFolders.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kRunFolder = "run";
constexpr const char* kLinkedFolders[] = {"configs", "scripts", "content"};
constexpr const char* kArchiveExtension = ".qdata";

bool IsWithin(const fs::path& path, const fs::path& folder)
{
    // For the folder itself the relative path is ".", for a child "a" it is "a", and both count as
    // within. A sibling gives "../b", and paths without a common root give an empty result.
    const fs::path relative = fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder));
    return !relative.empty() && *relative.begin() != "..";
}

/// The copies are the user's to edit, even if the originals are installed read-only.
void CopyWritable(const fs::path& from, const fs::path& to)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    {
        // The iterator yields a folder before its contents, so the parent of each copy exists by
        // then. An existing file is skipped, and its permissions are then left alone too.
        const fs::path copy = to / entry.path().lexically_relative(from);
        if (entry.is_directory())
            fs::create_directory(copy);
        else if (fs::copy_file(entry, copy, fs::copy_options::skip_existing))
            fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);
    }
}

void Fill(const fs::path& emptyWorkspace, const fs::path& seed)
{
    if (!fs::is_directory(seed))
        throw std::runtime_error("the default files are missing from " + seed.string());
    try
    {
        CopyWritable(seed, emptyWorkspace);
    }
    catch (const fs::filesystem_error&)
    {
        // Half a workspace would pass for the user's own at the next start, and never be completed.
        std::error_code ignored;
        // The workspace was empty before the copy, so whatever bears a name from the seed came
        // from here. Errors are ignored so that the original one is rethrown.
        for (const fs::directory_entry& entry : fs::directory_iterator(seed, ignored))
            fs::remove_all(emptyWorkspace / entry.path().filename(), ignored);
        throw;
    }
}

/// The link is made even if there is no such folder yet. It then counts as missing, so the archives are read instead,
/// and comes to life when the folder is created.
void LinkToParent(const fs::path& runFolder, const char* name)
{
    const fs::path link = runFolder / name;
    // Relative to the link's own folder, so the links still work after the whole workspace is
    // moved.
    const fs::path target = fs::path("..") / name;
    // symlink_status looks at the link itself, so one that dangles counts as present and is not
    // created twice.
    if (!fs::exists(fs::symlink_status(link)))
        return fs::create_directory_symlink(target, link);

    std::error_code ignored;
    // Comparing the text accepts a link whose target is missing; equivalence accepts one written
    // differently that reaches the same folder. An error in either test counts as no match.
    const bool leadsThere =
        fs::read_symlink(link, ignored) == target || fs::equivalent(link, runFolder / target, ignored);
    if (!leadsThere)
        throw std::runtime_error(link.string() + " should be a link to " + target.string() + "; move it away");
}

fs::path Prepare(const fs::path& workspace, const fs::path& seed)
{
    // Comes before anything is created, so a refused path leaves no folder among the defaults.
    if (IsWithin(workspace, seed))
        throw std::runtime_error("it holds the defaults that new workspaces are copied from");

    fs::create_directories(workspace);
    // Has to precede the creation of run/, which would make a new workspace look used and keep the
    // defaults out.
    if (fs::is_empty(workspace))
        Fill(workspace, seed);

    fs::path runFolder = workspace / kRunFolder;
    fs::create_directory(runFolder);
    for (const char* name : kLinkedFolders)
        LinkToParent(runFolder, name);
    RemoveAbandonedSaves(workspace);
    return runFolder;
}

} // namespace

fs::path DefaultWorkspace()
{
    const std::optional<fs::path> dataFolder = GetUserDataDir();
    if (!dataFolder)
        throw std::runtime_error("no home folder to keep a workspace in; name one with --workspace");
    return *dataFolder / "quarn";
}

fs::path PrepareWorkspace(const fs::path& workspace, const fs::path& seed)
{
    const std::string failure = "cannot use the workspace " + workspace.string() + ": ";
    // filesystem_error derives from runtime_error, so it is caught first, while its path and code
    // are still at hand.
    try
    {
        return Prepare(workspace, seed);
    }
    catch (const fs::filesystem_error& error)
    {
        // The prefix already names the workspace, so only a different path is added.
        const std::string culprit = error.path1() == workspace ? "" : error.path1().string() + ": ";
        throw std::runtime_error(failure + culprit + error.code().message());
    }
    catch (const std::runtime_error& error)
    {
        throw std::runtime_error(failure + error.what());
    }
}

bool HoldsArchive(const fs::path& workspace)
{
    // Looks at the top level only and compares case, so "A.QDATA" does not count, nor does a
    // folder with the extension.
    return std::ranges::any_of(fs::directory_iterator(workspace), [](const fs::directory_entry& entry) {
        return entry.path().extension() == kArchiveExtension && entry.is_regular_file();
    });
}
