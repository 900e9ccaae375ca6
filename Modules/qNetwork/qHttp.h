#pragma once

#include <chrono>
#include <cstddef>
#include <string>

struct HttpLimits
{
    std::size_t maxBytes;
    std::chrono::milliseconds totalTime{0}; ///< 0 lets a transfer go on for as long as data keeps coming.
};

/// The whole body at an http or https address, with certificates checked and redirects followed.
/// Throws `std::runtime_error` with the reason when there is none or it breaks a limit.
std::string HttpGet(const std::string& url, const HttpLimits& limits);
