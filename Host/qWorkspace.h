#pragma once

#include <filesystem>

// A workspace holds the user's configs/, scripts/, content/ and projects/, or archives in their place.
//
// The engine names its files both as "scripts/..." and as "../scripts/...". So that both reach the same file, it runs
// in the workspace's run/ folder, where links lead one level up.

/// "quarn" in the user's data folder. Throws `std::runtime_error` when there is no such folder.
std::filesystem::path DefaultWorkspace();

/// Makes `workspace` ready and returns the folder to run in. A missing or empty workspace is filled from `seed`; in
/// any other only run/ and its links are added, and the temporary files of saves that were cut off are removed. Throws
/// `std::runtime_error` with one line for the user.
std::filesystem::path PrepareWorkspace(const std::filesystem::path& workspace, const std::filesystem::path& seed);

/// Whether a packed archive lies at the top of `workspace`.
bool HoldsArchive(const std::filesystem::path& workspace);
