#pragma once

#include "ITextureService.h"
#include "qTextureEntry.h"

#include <mutex>
#include <thread>
#include <unordered_map>

/// The texture service. Files are read and decoded outside its lock.
class QRESOURCES_API TextureServiceImpl : public ITextureService
{
public:
    TextureServiceImpl();

    /// Stops the directory loads after the image that each is on, and joins their threads.
    ~TextureServiceImpl() override;

    TextureRawData LoadTextureRaw(const std::string& name) override;
    void FreeRawData(unsigned char* data) override;
    TextureRawData GetRawByName(const std::string& name) override;
    void InitFromDirectory(const std::string& directory, const std::vector<std::string>& priorityNames) override;
    void InitFromDirectoryAsync(const std::string& directory, const std::vector<std::string>& priorityNames) override;
    bool HasTexture(const std::string& key) const override;
    bool IsTextureReady(const std::string& key) const override;
    bool LoadTextureFromFile(const std::string& path, const std::string& key) override;
    bool LoadTextureFromMemory(const std::vector<char>& bytes, const std::string& key) override;
    bool IsReady() const override;

    /// Loads an image from the archives, or else from disk. A failure is logged and stores nothing.
    void LoadAndCacheTexture(const std::string& path, const std::string& key);

private:
    /// Takes an extension with its dot, in any case.
    static bool IsSupportedImage(const std::string& extension);
    static std::string ExtractNameWithoutExtension(const std::string& path);
    static void FlipTextureVertically(unsigned char* data, int width, int height, int channels);

    /// Does nothing; `InitFromDirectory` is what loads a folder.
    void LoadAllFromDir(const std::string& directory);

    /// The images below a folder, in the order in which they are to load.
    static std::vector<std::string> ListImages(const std::string& directory,
                                               const std::vector<std::string>& priorityNames);

    void LoadDirectory(const std::string& directory, const std::vector<std::string>& priorityNames,
                       const std::stop_token& stop);

    /// False when there is no image to store.
    bool Store(const std::string& key, std::optional<TextureEntry> image);

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, TextureEntry> m_textures;
    std::size_t m_finishedLoaders = 0;
    std::vector<std::jthread> m_loaders; // Last, so that they are joined before anything they use goes.
};

extern QRESOURCES_API TextureServiceImpl gTextureService;
