#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The form in which archives list `path`: lexically normal, with forward slashes, less its leading "../" steps. A
/// name keeps its dots, and the form of a form is itself. Nothing when the steps are all there is.
std::optional<std::string> ToArchivePath(std::string_view path);
