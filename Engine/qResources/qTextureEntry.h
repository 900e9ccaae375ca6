#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

/// A decoded image: 8 bits a channel, as many channels as its file has, bottom row first.
struct TextureEntry
{
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
    int channels = 0;
};

/// Decodes an image file on disk; nothing when it cannot be read or is no image.
std::optional<TextureEntry> DecodeImageFile(const std::string& path);

/// Decodes the bytes of an image file; nothing when they are no image.
std::optional<TextureEntry> DecodeImage(std::span<const char> bytes);
