#pragma once

#include <string>
#include <vector>

/// The bytes of a PNG file of these pixels, given top row first.
std::string PngBytes(int width, int height, int channels, const std::vector<unsigned char>& pixels);

/// A PLY file whose header the importer never gets past: an import of it takes the whole time limit.
inline constexpr const char* kHangingPly =
    "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
    "property float z\nelement face 1\nproperty list uchar int vertex_indices\n\v"
    "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n";

/// The bytes of a binary STL file of a rippled sheet of `columns` x `rows` squares, two triangles each.
std::string SheetStlBytes(int columns, int rows);
