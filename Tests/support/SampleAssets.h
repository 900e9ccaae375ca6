#pragma once

#include <string>
#include <vector>

/// The bytes of a PNG file of these pixels, given top row first.
std::string PngBytes(int width, int height, int channels, const std::vector<unsigned char>& pixels);

/// The bytes of a binary STL file of a rippled sheet of `columns` x `rows` squares, two triangles each.
std::string SheetStlBytes(int columns, int rows);
