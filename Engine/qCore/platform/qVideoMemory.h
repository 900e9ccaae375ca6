#pragma once

#include <cstdint>
#include <filesystem>

/// The bytes of video memory held on the first adapter that reports any, from a folder like /proc/self/fdinfo.
std::uint64_t ReadVideoMemoryBytes(const std::filesystem::path& fdinfoFolder);
