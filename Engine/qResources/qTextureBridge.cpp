/*
 * Carries pixels from the registered provider to the registered loader and files the returned
 * handle in `loadedTextures`. Both ends are plain global pointers that start null, so both have to
 * be set before an upload can succeed; until then the calls report failure and change nothing.
 */
#include "qTextureBridge.h"

#include "qLogger.h"
#include "qLuaLists.h"
#include "qText.h"

#include <cstdint>
#include <iostream>
#include <memory>

ITextureLoader::ITextureLoader() = default;
ITextureLoader::ITextureLoader(const ITextureLoader&) = default;
ITextureLoader& ITextureLoader::operator=(const ITextureLoader&) = default;
ITextureLoader::~ITextureLoader() = default;

ITextureProvider* g_textureProvider = nullptr;

void SetTextureProvider(ITextureProvider* provider)
{
    g_textureProvider = provider;
}

TextureRawData GetTextureByName(const std::string& name)
{
    if (g_textureProvider)
        return g_textureProvider->GetTextureByName(name);
    std::cerr << "[TextureBridge] Texture provider is null!" << std::endl;
    return {};
}

void FreeTextureData(unsigned char* data)
{
    if (g_textureProvider)
        g_textureProvider->FreeTextureData(data);
}

namespace SRV_TEXTURE
{

ITextureLoader* g_textureLoader = nullptr;

void SetTextureLoader(ITextureLoader* loader)
{
    g_textureLoader = loader;
}

bool UploadTextureByName(const std::string& name)
{
    return UploadTextureAs(name, name);
}

bool UploadTextureAs(const std::string& name, const std::string& key)
{
    if (!g_textureLoader)
        return false;
    const TextureRawData raw = GetTextureByName(name);
    // Gives the pixels back on every way out, also when the upload throws. The deleter goes
    // through the current provider, so that must still be the one that handed them out.
    const std::unique_ptr<unsigned char, decltype(&FreeTextureData)> pixels(raw.data, &FreeTextureData);
    if (!pixels)
        return false;

    // The provider gives the bottom row first; the loader wants the top row first.
    FlipImageVertically(raw.data, raw.width, raw.height, raw.channels);
    // Widened to pointer size first, because the UI handle stored below is a `void*` that carries
    // the id itself.
    const std::uintptr_t id = g_textureLoader->UploadTexture(raw.data, raw.width, raw.height, raw.channels);
    loadedTextures[key] = reinterpret_cast<void*>(id);
    return true;
}

void LoadTextures()
{
    if (!g_textureProvider || !g_textureLoader)
    {
        LOG.String("Not Load");
        return;
    }
    for (const std::string& name : LoadTextureListFromLua("configs/ui_textures.lua"))
    {
        // A name listed twice is uploaded once. One that failed was never entered, so the next
        // call tries it again.
        if (name.empty() || loadedTextures.contains(name))
            continue;
        if (UploadTextureByName(name))
            availableTextures.push_back(name);
        else
            std::cerr << "[LoadTextures] FAILED to load texture: " << EscapeControlCharacters(name) << std::endl;
    }
}

} // namespace SRV_TEXTURE
