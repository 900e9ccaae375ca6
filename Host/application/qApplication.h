#pragma once

#include <filesystem>
#include <optional>
#include <vector>

/// One run of the editor in the working directory, which is a workspace's run/ folder.
struct RunOptions
{
    bool mountArchives = false;
    std::optional<int> quitAfterFrames;
    std::vector<std::filesystem::path> models; ///< Put into the scene before the first frame.
};

/// The application library's one entry point. It returns when the window has closed. What stops the engine leaves it as
/// an exception, once everything has been torn down.
using RunEditorFunction = void(const RunOptions& options);
inline constexpr const char* kRunEditorName = "QuarnRunEditor";
