#pragma once

#include <chrono>
#include <string>
#include <vector>

struct GLFWwindow;

// The dialogs block until they are closed. They give nothing when cancelled, and also when `zenity`, which shows
// them, cannot be started or fails; that is reported on standard error and in `problem`, for the caller to show.
// They belong to no window, so `window` may be null. The open dialogs offer every kind of model that loads.

/// Asks for one model file. The text is ignored.
QCORE_API std::string OpenFileDialog(const std::string& unused, GLFWwindow* window, std::string* problem = nullptr);

/// Asks for any number of model files. The text is ignored.
QCORE_API std::vector<std::string> OpenFileDialogMulti(const std::string& unused, GLFWwindow* window,
                                                       std::string* problem = nullptr);

/// Asks where to save a model. A name typed without an extension gets `defaultExtension` ("stl" or ".stl").
QCORE_API std::string SaveFileDialog(const std::string& defaultExtension, const std::string& defaultName,
                                     GLFWwindow* window, std::string* problem = nullptr);

/// Opens a file in the program that the desktop prefers for it. Neither waits nor reports.
QCORE_API void OpenInNotepadPlusPlus(const std::string& path);

/// Opens a file in the program that the desktop prefers for it, and waits up to `patience` for word that this failed:
/// then why, such as "no program is set up to open it". Empty when it worked, or when the opening still goes on by
/// then: a program that opens the file may run for as long as the user keeps it. Blocks, so call it beside the frame.
QCORE_API std::string OpenWithDesktopProgram(const std::string& path, std::chrono::milliseconds patience);
