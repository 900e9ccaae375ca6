/*
 * Keeps decoded images in memory by name and hands out copies of their pixels. Folders, single
 * files and memory buffers all end in `Store`, which takes the lock only to put the finished image
 * in the map, so lookups go on while others decode. `m_mutex` guards the map together with the
 * list of loaders and the count of finished ones.
 */
#include "qTextureServiceImpl.h"

#include "qFileAccess.h"
#include "qLoadLog.h"
#include "qText.h"
#include "qVirtualFileSystem.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

namespace fs = std::filesystem;

namespace
{

constexpr LoadLog kLog{"[TextureService] ", "qTextureServiceImpl"};

/// Every file below a folder on disk or, when there is no such folder, in the archives.
std::vector<std::string> ListFolder(const std::string& directory)
{
    // With an error code nothing throws here: a path that cannot be resolved or examined counts as
    // no folder, and the archives are asked for the directory as it was given.
    std::error_code error;
    const fs::path onDisk = fs::absolute(directory, error);
    if (!fs::is_directory(onDisk, error))
        return g_VFS.ListFiles(directory);

    std::vector<std::string> paths;
    for (const fs::path& file : ListFilesRecursively(onDisk))
        paths.push_back(file.string());
    return paths;
}

} // namespace

TextureServiceImpl::TextureServiceImpl() = default;
TextureServiceImpl::~TextureServiceImpl() = default;

TextureRawData TextureServiceImpl::LoadTextureRaw(const std::string&)
{
    return {};
}

void TextureServiceImpl::FreeRawData(unsigned char* data)
{
    // Matches the `new[]` in `GetRawByName`, so only pointers from there belong here; null does
    // nothing.
    delete[] data;
}

TextureRawData TextureServiceImpl::GetRawByName(const std::string& name)
{
    // Held until the copy is complete, since a loader may replace this very entry meanwhile.
    const std::scoped_lock lock(m_mutex);
    const auto found = m_textures.find(name);
    if (found == m_textures.end())
        return {};

    const TextureEntry& image = found->second;
    auto* copy = new unsigned char[image.pixels.size()];
    std::ranges::copy(image.pixels, copy);
    return {copy, image.width, image.height, image.channels};
}

void TextureServiceImpl::InitFromDirectory(const std::string& directory, const std::vector<std::string>& priorityNames)
{
    // A default token can never be asked to stop, so this runs through the whole folder on the
    // caller's thread.
    LoadDirectory(directory, priorityNames, std::stop_token());
}

void TextureServiceImpl::InitFromDirectoryAsync(const std::string& directory,
                                                const std::vector<std::string>& priorityNames)
{
    // The new loader needs this lock to count itself as finished, so the count cannot get ahead of
    // the list.
    const std::scoped_lock lock(m_mutex);
    // The arguments are captured by value because the loader outlives this call.
    m_loaders.emplace_back([this, directory, priorityNames](const std::stop_token& stop) {
        kLog.Guard(directory, [&] { LoadDirectory(directory, priorityNames, stop); });
        const std::scoped_lock finishLock(m_mutex);
        // Counts loaders that have ended, whether or not every image loaded or a stop cut the work
        // short.
        ++m_finishedLoaders;
    });
}

bool TextureServiceImpl::HasTexture(const std::string& key) const
{
    const std::scoped_lock lock(m_mutex);
    return m_textures.contains(key);
}

bool TextureServiceImpl::IsTextureReady(const std::string& key) const
{
    return HasTexture(key);
}

bool TextureServiceImpl::LoadTextureFromFile(const std::string& path, const std::string& key)
{
    return Store(key, DecodeImageFile(path));
}

bool TextureServiceImpl::LoadTextureFromMemory(const std::vector<char>& bytes, const std::string& key)
{
    if (bytes.empty())
    {
        kLog.Error("Empty buffer for key: " + key);
        return false;
    }
    if (!Store(key, DecodeImage(bytes)))
    {
        kLog.Error("Failed to decode from memory, key: " + key);
        return false;
    }
    return true;
}

bool TextureServiceImpl::IsReady() const
{
    const std::scoped_lock lock(m_mutex);
    // False until a loader has been started; `InitFromDirectory` does not count. With one of two
    // loaders finished, 1 is not 2, and starting another later makes this false again.
    return !m_loaders.empty() && m_finishedLoaders == m_loaders.size();
}

void TextureServiceImpl::LoadAndCacheTexture(const std::string& path, const std::string& key)
{
    kLog.Guard(path, [&] {
        std::vector<char> bytes;
        // The disk is tried only when the virtual file system cannot read the path. Bytes that it
        // did read but that do not decode are a failure, without a second try.
        if (!Store(key, g_VFS.ReadFile(path, bytes) ? DecodeImage(bytes) : DecodeImageFile(path)))
            kLog.Error("Failed to load: " + path);
    });
}

bool TextureServiceImpl::IsSupportedImage(const std::string& extension)
{
    const std::string lower = ToLower(extension);
    // The dot is part of the extension, as `fs::path` returns it, and ".PNG" passes too.
    return lower == ".png" || lower == ".jpg" || lower == ".jpeg" || lower == ".bmp";
}

std::string TextureServiceImpl::ExtractNameWithoutExtension(const std::string& path)
{
    return FileStem(path);
}

void TextureServiceImpl::FlipTextureVertically(unsigned char* data, int width, int height, int channels)
{
    FlipImageVertically(data, width, height, channels);
}

void TextureServiceImpl::LoadAllFromDir(const std::string&) {}

std::vector<std::string> TextureServiceImpl::ListImages(const std::string& directory,
                                                        const std::vector<std::string>& priorityNames)
{
    std::vector<std::string> paths = ListFolder(directory);
    std::erase_if(paths, [](const std::string& path) { return !IsSupportedImage(fs::path(path).extension()); });

    // Of two images with one stem the later stays; sorting makes that the same image on every machine.
    std::ranges::sort(paths);
    const std::unordered_set<std::string> first(priorityNames.begin(), priorityNames.end());
    // Stable, so both groups stay sorted: with a, b and c, and c as priority, the order is c, a,
    // b. Images sharing a stem land in the same group, so the later one still wins.
    std::ranges::stable_partition(
        paths, [&](const std::string& path) { return first.contains(ExtractNameWithoutExtension(path)); });
    return paths;
}

void TextureServiceImpl::LoadDirectory(const std::string& directory, const std::vector<std::string>& priorityNames,
                                       const std::stop_token& stop)
{
    for (const std::string& path : ListImages(directory, priorityNames))
    {
        // Checked between images, so a stop waits for the one being decoded.
        if (stop.stop_requested())
            return;
        LoadAndCacheTexture(path, ExtractNameWithoutExtension(path));
    }
}

bool TextureServiceImpl::Store(const std::string& key, std::optional<TextureEntry> image)
{
    if (!image)
        return false;
    const std::scoped_lock lock(m_mutex);
    // Replaces an image already under this key; pixels handed out earlier are copies and stay
    // valid.
    m_textures[key] = std::move(*image);
    return true;
}

ITextureService* GetGlobalTextureService()
{
    return &gTextureService;
}

// Every call gives the same global object, so callers share its textures.
ITextureService* CreateTextureService()
{
    return GetGlobalTextureService();
}

// Nothing to delete: the service has static storage and ends with the program.
void DestroyTextureService(ITextureService*) {}
