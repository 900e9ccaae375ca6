#pragma once

#include "qTextureRawData.h"

#include <string>
#include <unordered_map>
#include <vector>

// The bridge takes pixels from a provider and hands them to a loader, which makes the textures that the UI draws with.
// It knows neither end, owns neither, and belongs to the main thread.

/// Where the bridge gets pixels from.
class QRESOURCES_API ITextureProvider
{
public:
    virtual ~ITextureProvider() = default;

    /// A copy of the pixels, or the empty record for an unknown name.
    virtual TextureRawData GetTextureByName(const std::string& name) = 0;

    /// Takes back the pixels that `GetTextureByName` returned.
    virtual void FreeTextureData(unsigned char* data) = 0;

    virtual bool HasTexture(const std::string& name) const = 0;
};

/// Where the bridge sends pixels to.
class QRESOURCES_API ITextureLoader
{
public:
    ITextureLoader();
    ITextureLoader(const ITextureLoader&);
    ITextureLoader& operator=(const ITextureLoader&);
    virtual ~ITextureLoader();

    /// Makes a graphics texture of pixels given top row first, and returns its id. The pixels stay the caller's.
    virtual unsigned int UploadTexture(unsigned char* data, int width, int height, int channels) = 0;
};

extern QRESOURCES_API ITextureProvider* g_textureProvider;

/// Null is allowed.
QRESOURCES_API void SetTextureProvider(ITextureProvider* provider);

/// The provider's pixels, to be given back with `FreeTextureData`. Without a provider: a message and the empty record.
QRESOURCES_API TextureRawData GetTextureByName(const std::string& name);

QRESOURCES_API void FreeTextureData(unsigned char* data);

namespace SRV_TEXTURE
{

extern QRESOURCES_API ITextureLoader* g_textureLoader;

/// The uploaded textures by name, each as the image handle that the UI takes.
extern QRESOURCES_API std::unordered_map<std::string, void*> loadedTextures;

/// The names that `LoadTextures` has uploaded, in that order.
extern QRESOURCES_API std::vector<std::string> availableTextures;

/// Null is allowed.
QRESOURCES_API void SetTextureLoader(ITextureLoader* loader);

/// Uploads the provider's texture of that name and enters it in `loadedTextures` (but not in `availableTextures`).
/// False, with nothing entered, when there is no loader or the provider has no such texture.
QRESOURCES_API bool UploadTextureByName(const std::string& name);

/// The same, but entered under `key`.
QRESOURCES_API bool UploadTextureAs(const std::string& name, const std::string& key);

/// Uploads the textures listed in "configs/ui_textures.lua" that are not uploaded yet, and reports the missing ones.
QRESOURCES_API void LoadTextures();

} // namespace SRV_TEXTURE
