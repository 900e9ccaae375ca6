#pragma once

#include <string>

// Files opened in the desktop's own programs, such as a script in the user's text editor. The program is started
// beside the frame, and what goes wrong comes back to the frame as a toast.

/// Opens `path` in the program that the desktop prefers for it. Returns at once.
void OpenInDesktopProgram(const std::string& path);

/// Toasts, and logs, why each opening that has failed since the last call could not open its file. Host thread only.
void ToastFailedOpenings();

/// Whether an opening has yet to tell whether it worked. It tells within a few seconds.
bool IsAnyOpeningPending();
