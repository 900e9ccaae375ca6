#include "gl/qTextureUploader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>

namespace
{

struct PixelLayout
{
    GLenum format;
    GLint swizzle[4];
};

/// By the number of channels, from 1.
constexpr PixelLayout kLayouts[] = {
    {GL_RED, {GL_RED, GL_RED, GL_RED, GL_ONE}},
    {GL_RG, {GL_RED, GL_RED, GL_RED, GL_GREEN}},
    {GL_RGB, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}},
    {GL_RGBA, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
};

} // namespace

unsigned int TextureUploader::UploadTexture(unsigned char* data, int width, int height, int channels)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (!data || channels < 1 || channels > std::ssize(kLayouts) || std::min(width, height) < 1 ||
        std::max(width, height) > largest)
        return 0;
    const PixelLayout& layout = kLayouts[channels - 1];

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, layout.format, GL_UNSIGNED_BYTE, data);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, layout.swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Icons are mostly drawn smaller than their files.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}
