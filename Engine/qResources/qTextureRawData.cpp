/*
 * Swaps rows from both ends towards the middle, through a buffer of one row.
 */
#include "qTextureRawData.h"

#include <algorithm>
#include <vector>

void FlipImageVertically(unsigned char* data, int width, int height, int channels)
{
    const std::size_t rowSize = static_cast<std::size_t>(width) * channels;
    std::vector<unsigned char> spare(rowSize);
    // Height 5 swaps rows 0 and 4, then 1 and 3; row 2 stays.
    for (int row = 0; row < height / 2; ++row)
    {
        unsigned char* upper = data + row * rowSize;
        unsigned char* lower = data + (height - 1 - row) * rowSize;
        std::copy_n(upper, rowSize, spare.data());
        std::copy_n(lower, rowSize, upper);
        std::copy_n(spare.data(), rowSize, lower);
    }
}
