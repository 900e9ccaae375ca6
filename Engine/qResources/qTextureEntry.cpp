/*
 * Decodes images with stb_image into entries that own their pixels. Both entry points let the
 * decoder fill in the size, then pass its buffer to `WithPixels`, which copies and frees it.
 */
#include "qTextureEntry.h"

#include <stb_image.h>

#include <memory>
#include <utility>

namespace
{

// Zero makes stb_image convert nothing, so the channel count it reports is also the bytes per
// pixel that the row size relies on.
constexpr int kChannelsOfTheFile = 0;

/// Takes over what the decoder returned, whose size `entry` already holds, and turns it over while copying it.
std::optional<TextureEntry> WithPixels(TextureEntry entry, stbi_uc* topRowFirst)
{
    // Owned before anything is allocated, so a throwing `reserve` cannot leak it.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(topRowFirst, &stbi_image_free);
    if (!decoded)
        return std::nullopt;

    // For 3 by 2 pixels of 3 channels a row has 9 bytes: bytes 9 to 17 are copied first, then 0 to
    // 8.
    const std::size_t rowSize = static_cast<std::size_t>(entry.width) * entry.channels;
    entry.pixels.reserve(rowSize * entry.height);
    for (int row = entry.height - 1; row >= 0; --row)
        entry.pixels.insert(entry.pixels.end(), topRowFirst + row * rowSize, topRowFirst + (row + 1) * rowSize);
    return entry;
}

} // namespace

std::optional<TextureEntry> DecodeImageFile(const std::string& path)
{
    TextureEntry entry;
    stbi_uc* pixels = stbi_load(path.c_str(), &entry.width, &entry.height, &entry.channels, kChannelsOfTheFile);
    return WithPixels(std::move(entry), pixels);
}

std::optional<TextureEntry> DecodeImage(std::span<const char> bytes)
{
    // The decoder takes the length as an `int`, which the cast below would cut short.
    if (!std::in_range<int>(bytes.size()))
        return std::nullopt;

    TextureEntry entry;
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &entry.width, &entry.height, &entry.channels, kChannelsOfTheFile);
    return WithPixels(std::move(entry), pixels);
}
