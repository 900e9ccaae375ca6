#include "platform/qDesktop.h"

#include "platform/qProcess.h"
#include "qText.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace
{
constexpr int kCancelledStatus = 1;

// The patterns are case-sensitive, and many CAD programs write their extensions in capitals.
constexpr const char* kModelsFilter =
    "--file-filter=All Supported Models | *.stl *.obj *.ply *.fbx *.STL *.OBJ *.PLY *.FBX";
constexpr const char* kAllFilesFilter = "--file-filter=All Files | *.*";

/// The chosen paths, one a line of the dialog's output.
std::vector<std::string> ShowDialog(const std::string& title, const CommandLine& options)
{
    CommandLine command{"zenity", "--file-selection", "--title=" + title};
    command.insert(command.end(), options.begin(), options.end());
    try
    {
        const ProcessResult result = RunProcess(std::move(command));
        if (result.exitStatus == 0)
            return SplitList(result.output, '\n');
        if (result.exitStatus != kCancelledStatus)
            std::cerr << "[FileDialog] zenity failed with status " << result.exitStatus << '\n';
    }
    catch (const std::system_error& error)
    {
        std::cerr << "[FileDialog] " << error.what() << '\n';
    }
    return {};
}

std::string FirstOrEmpty(const std::vector<std::string>& paths)
{
    return paths.empty() ? "" : paths.front();
}

std::string AskWhereToSave(const std::string& suggestion)
{
    return FirstOrEmpty(ShowDialog("Save Model", {
                                                     "--save",
                                                     "--confirm-overwrite",
                                                     "--filename=" + suggestion,
                                                     "--file-filter=STL Files (*.stl) | *.stl",
                                                     "--file-filter=OBJ Files (*.obj) | *.obj",
                                                     "--file-filter=PLY Files (*.ply) | *.ply",
                                                     "--file-filter=FBX Files (*.fbx) | *.fbx",
                                                     kAllFilesFilter,
                                                 }));
}

std::string WithDefaultExtension(fs::path path, const std::string& extension)
{
    if (!path.empty() && !path.has_extension())
        path.replace_extension(extension);
    return path;
}
} // namespace

std::string OpenFileDialog(const std::string&, GLFWwindow*)
{
    return FirstOrEmpty(ShowDialog("Choose a model", {kModelsFilter, kAllFilesFilter}));
}

std::vector<std::string> OpenFileDialogMulti(const std::string&, GLFWwindow*)
{
    return ShowDialog("Choose models", {"--multiple", "--separator=\n", kModelsFilter, kAllFilesFilter});
}

std::string SaveFileDialog(const std::string& defaultExtension, const std::string& defaultName, GLFWwindow*)
{
    std::string path = WithDefaultExtension(defaultName, defaultExtension);
    while (true)
    {
        const std::string typed = AskWhereToSave(path);
        path = WithDefaultExtension(typed, defaultExtension);
        // The dialog confirmed overwriting the name as typed. If the completed name is taken, it has to ask again.
        if (std::error_code ignored; path == typed || !fs::exists(path, ignored))
            return path;
    }
}

void OpenInNotepadPlusPlus(const std::string& path)
{
    // An absolute path cannot be mistaken for an option or a web address.
    std::error_code error;
    const fs::path absolutePath = fs::absolute(path, error);
    if (!error)
        StartDetachedProcess({"xdg-open", absolutePath});
}
