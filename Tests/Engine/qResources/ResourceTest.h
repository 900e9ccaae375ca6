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

/// The bytes of a PNG file of one grey pixel.
inline std::string GreyPng(unsigned char grey = 0)
{
    return PngBytes(1, 1, 1, {grey});
}
