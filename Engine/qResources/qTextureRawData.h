#pragma once

/// A copy of a texture's pixels: 8 bits a channel, bottom row first. All zero when there is no such texture.
/// The receiver may change the bytes, and gives `data` back to whoever handed it out.
struct TextureRawData
{
    unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
};

/// Turns the rows of an image upside down, in place.
QRESOURCES_API void FlipImageVertically(unsigned char* data, int width, int height, int channels);
