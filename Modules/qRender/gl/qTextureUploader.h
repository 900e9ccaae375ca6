#pragma once

#include "qTextureBridge.h"

/// Makes the OpenGL textures that the UI draws with. They live as long as the window.
class TextureUploader final : public ITextureLoader
{
public:
    /// Takes grey, grey with alpha, RGB and RGBA. Anything else, or an image too large for OpenGL, gives 0.
    unsigned int UploadTexture(unsigned char* data, int width, int height, int channels) override;
};
