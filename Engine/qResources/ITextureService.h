#pragma once

#include "qTextureRawData.h"

#include <string>
#include <vector>

/// Decodes images and keeps their pixels in memory by key. A later image replaces an earlier one of the same key.
/// Safe to call from any thread.
class QRESOURCES_API ITextureService
{
public:
    virtual ~ITextureService() = default;

    /// Always the empty record; `GetRawByName` is what hands out pixels.
    virtual TextureRawData LoadTextureRaw(const std::string& name) = 0;

    /// Releases the pixels that `GetRawByName` returned; null is allowed.
    virtual void FreeRawData(unsigned char* data) = 0;

    /// A fresh copy of the pixels, or the empty record for an unknown key.
    virtual TextureRawData GetRawByName(const std::string& name) = 0;

    /// Loads every PNG, JPEG and BMP file below a folder on disk, or else in the archives, keyed by its file stem.
    /// Those named in `priorityNames` go first. A file that fails is logged and the rest still load.
    virtual void InitFromDirectory(const std::string& directory, const std::vector<std::string>& priorityNames) = 0;

    /// `InitFromDirectory` on a thread of its own; `IsReady` tells when it is done.
    virtual void InitFromDirectoryAsync(const std::string& directory,
                                        const std::vector<std::string>& priorityNames) = 0;

    virtual bool HasTexture(const std::string& key) const = 0;

    /// The same as `HasTexture`: a texture is stored only once it is whole.
    virtual bool IsTextureReady(const std::string& key) const = 0;

    /// Loads an image from disk. False, without a message, when it cannot be read or decoded.
    virtual bool LoadTextureFromFile(const std::string& path, const std::string& key) = 0;

    /// Loads the bytes of an image file. False, and logged, when they are empty or cannot be decoded.
    virtual bool LoadTextureFromMemory(const std::vector<char>& bytes, const std::string& key) = 0;

    /// True once `InitFromDirectoryAsync` has been called and all its loads have finished.
    virtual bool IsReady() const = 0;
};

/// The one texture service, which lives as long as the library. Never null.
QRESOURCES_API ITextureService* GetGlobalTextureService();

/// The same service as `GetGlobalTextureService`; no second one is made.
QRESOURCES_API ITextureService* CreateTextureService();

/// Does nothing, since the library owns the service.
QRESOURCES_API void DestroyTextureService(ITextureService* service);
