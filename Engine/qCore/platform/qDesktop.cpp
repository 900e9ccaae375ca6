/*
 * Shows file dialogs by running zenity and opens files through xdg-open. The dialog functions put
 * together options for ShowDialog, which runs the command, splits its output into paths on status
 * 0 and gives an empty list otherwise. Saving adds a loop that completes the extension and may ask
 * again. Opening either starts a detached process and returns at once, or watches the process for
 * a while and puts its exit status into words.
 */
#include "platform/qDesktop.h"

#include "platform/qProcess.h"
#include "qText.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace
{
// Closing the dialog without a choice is an ordinary outcome, so this status gives an empty list
// and reports no problem.
constexpr int kCancelledStatus = 1;

// The patterns are case-sensitive, and many CAD programs write their extensions in capitals.
constexpr const char* kModelsFilter =
    "--file-filter=All Supported Models | *.stl *.obj *.ply *.fbx *.dae *.STL *.OBJ *.PLY *.FBX *.DAE";
// "*.*" would want a dot in the name.
constexpr const char* kAllFilesFilter = "--file-filter=All Files | *";

/// The chosen paths, one a line of the dialog's output.
std::vector<std::string> ShowDialog(const std::string& title, const CommandLine& options, std::string* problem)
{
    // The log gets the text escaped, the caller gets it as it is. `problem` is written only here,
    // so it keeps its old content after a success or a cancel.
    const auto fail = [problem](const std::string& text) {
        std::cerr << "[FileDialog] " << EscapeControlCharacters(text) << '\n';
        if (problem)
            *problem = text;
    };
    CommandLine command{"zenity", "--file-selection", "--title=" + title};
    command.insert(command.end(), options.begin(), options.end());
    try
    {
        const ProcessResult result = RunProcess(std::move(command));
        if (result.exitStatus == 0)
            return SplitList(result.output, '\n');
        if (result.exitStatus != kCancelledStatus)
            fail("zenity failed with status " + std::to_string(result.exitStatus));
    }
    catch (const std::system_error& error)
    {
        fail(error.what());
    }
    return {};
}

std::string FirstOrEmpty(const std::vector<std::string>& paths)
{
    return paths.empty() ? "" : paths.front();
}

std::string AskWhereToSave(const std::string& suggestion, std::string* problem)
{
    return FirstOrEmpty(ShowDialog("Save Model",
                                   {
                                       "--save",
                                       "--confirm-overwrite",
                                       "--filename=" + suggestion,
                                       "--file-filter=STL Files (*.stl) | *.stl",
                                       "--file-filter=OBJ Files (*.obj) | *.obj",
                                       "--file-filter=PLY Files (*.ply) | *.ply",
                                       "--file-filter=FBX Files (*.fbx) | *.fbx",
                                       kAllFilesFilter,
                                   },
                                   problem));
}

// Both "stl" and ".stl" turn "cube" into "cube.stl", because replace_extension adds a missing dot.
// A name such as "part.v2" already counts as having an extension. An empty path stays empty, which
// is how a cancelled dialog remains recognisable.
std::string WithDefaultExtension(fs::path path, const std::string& extension)
{
    if (!path.empty() && !path.has_extension())
        path.replace_extension(extension);
    return path;
}
} // namespace

std::string OpenFileDialog(const std::string&, GLFWwindow*, std::string* problem)
{
    return FirstOrEmpty(ShowDialog("Choose a model", {kModelsFilter, kAllFilesFilter}, problem));
}

std::vector<std::string> OpenFileDialogMulti(const std::string&, GLFWwindow*, std::string* problem)
{
    // The separator has to match the newline at which ShowDialog splits the output.
    return ShowDialog("Choose models", {"--multiple", "--separator=\n", kModelsFilter, kAllFilesFilter}, problem);
}

std::string SaveFileDialog(const std::string& defaultExtension, const std::string& defaultName, GLFWwindow*,
                           std::string* problem)
{
    std::string path = WithDefaultExtension(defaultName, defaultExtension);
    // Suppose "cube" is typed and "cube.stl" exists: the dialog opens again with "cube.stl"
    // suggested, and accepting that returns it, since nothing was completed this time. A cancel
    // gives an empty name, which also equals its completed form and ends the loop.
    while (true)
    {
        const std::string typed = AskWhereToSave(path, problem);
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

namespace
{
/// What xdg-open's exit status means, in the words of its manual.
std::string OpeningFailure(int status)
{
    switch (status)
    {
    case 0:
        return {};
    case 2:
        return "it does not exist";
    case 3:
        return "no program is set up to open it";
    case 4:
        return "the program that opens it failed";
    case 127:
        return "xdg-open cannot be started";
    default:
        return "xdg-open failed with status " + std::to_string(status);
    }
}
} // namespace

// A path that cannot be made absolute, a bad exit status and a process that cannot be started all
// come back as text, so the caller has one result to check.
std::string OpenWithDesktopProgram(const std::string& path, std::chrono::milliseconds patience)
{
    std::error_code error;
    const fs::path absolutePath = fs::absolute(path, error);
    if (error)
        return error.message();
    try
    {
        // No status means that the process was still running when `patience` ran out, which counts
        // as no failure.
        const std::optional<int> status = StartWatchedProcess({"xdg-open", absolutePath}, patience);
        return status ? OpeningFailure(*status) : std::string();
    }
    catch (const std::system_error& failure)
    {
        return failure.what();
    }
}
