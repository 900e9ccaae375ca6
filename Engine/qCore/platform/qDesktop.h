#pragma once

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
