#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The form in which archives list `path`: lexically normal, with forward slashes, less the dots and slashes of a
/// leading "../". Nothing when those are all there is.
std::optional<std::string> ToArchivePath(std::string_view path);
