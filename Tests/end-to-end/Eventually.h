#pragma once

#include <chrono>
#include <thread>

/// Whether `condition` comes true. The patience is for a sanitized program on a busy machine; only a failing test
/// ever uses it up.
[[nodiscard]] bool Eventually(const auto& condition)
{
    constexpr std::chrono::seconds kPatience{90};
    constexpr std::chrono::milliseconds kPollInterval{10};

    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}
