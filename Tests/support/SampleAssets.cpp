/*
 * Builds asset files as strings of bytes in memory, a PNG through stb_image_write and a binary STL
 * by hand. The STL numbers are copied in the machine's own byte order, which fits the format on a
 * little-endian machine.
 */
#include "support/SampleAssets.h"

#include <stb_image_write.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace
{

using Point = std::array<float, 3>;

template <typename T>
void AppendBytes(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

Point SheetPoint(int column, int row)
{
    return {float(column), float(row), std::sin(0.3f * float(column)) * std::cos(0.2f * float(row))};
}

void AppendTriangle(std::string& bytes, const Point& a, const Point& b, const Point& c)
{
    const Point normal{0.0f, 0.0f, 1.0f};
    // Four points of 12 bytes and the 2-byte field after them make the 50 bytes of one STL
    // triangle.
    AppendBytes(bytes, std::array{normal, a, b, c});
    AppendBytes(bytes, std::uint16_t{0});
}

} // namespace

std::string PngBytes(int width, int height, int channels, const std::vector<unsigned char>& pixels)
{
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // The last argument is the length of a row, so pixels must hold width * channels * height
    // bytes without padding.
    stbi_write_png_to_func(append, &bytes, width, height, channels, pixels.data(), width * channels);
    return bytes;
}

std::string SheetStlBytes(int columns, int rows)
{
    constexpr std::size_t kHeaderSize = 80;
    std::string bytes(kHeaderSize, '\0');
    AppendBytes(bytes, static_cast<std::uint32_t>(2 * columns * rows));
    for (int y = 0; y < rows; ++y)
    {
        for (int x = 0; x < columns; ++x)
        {
            // Both triangles share the diagonal and run counter-clockwise seen from +z, the side
            // of the stored normal.
            AppendTriangle(bytes, SheetPoint(x, y), SheetPoint(x + 1, y), SheetPoint(x + 1, y + 1));
            AppendTriangle(bytes, SheetPoint(x, y), SheetPoint(x + 1, y + 1), SheetPoint(x, y + 1));
        }
    }
    return bytes;
}
