#pragma once

#include "support/FilesTest.h"
#include "support/SampleAssets.h"

#include <chrono>
#include <thread>

/// Waits for a loader thread to bring something about. False when it never does.
template <typename Condition>
bool Eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// A file of the assimp-testmodels package.
inline std::string Sample(const std::string& name)
{
    const std::string bytes = ReadTestFile("/usr/share/assimp/models/" + name);
    EXPECT_FALSE(bytes.empty()) << name << " is not installed";
    return bytes;
}

/// A binary PLY file of three vertices of one byte a coordinate, and one face with two-byte indices.
inline std::string BinaryPly(const std::string& endianness, const std::string& body, const std::string& lineEnd = "\n")
{
    return "ply\nformat binary_" + endianness + "_endian 1.0\nelement vertex 3\nproperty uchar x\nproperty uchar y\n" +
           "property uchar z\nelement face 1\nproperty list uchar ushort vertex_indices\nend_header" + lineEnd + body;
}

/// The bytes of a PNG file of one grey pixel.
inline std::string GreyPng(unsigned char grey = 0)
{
    return PngBytes(1, 1, 1, {grey});
}
