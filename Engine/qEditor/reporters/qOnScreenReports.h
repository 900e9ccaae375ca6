#pragma once

#include "reporters/qProgressOverlay.h"

#include <deque>
#include <string>

struct ToastMessage
{
    std::string text;
    float elapsed = 0.0f;  ///< The UI clock's time when it came up; 0 while it waits.
    float duration = 0.0f; ///< Seconds.
    bool active = false;
};

/// What the reporters show over the editor: the toasts and the progress overlay. Host thread only.
struct OnScreenReports
{
    /// Toasts wait here and are shown one at a time, each for its own duration.
    std::deque<ToastMessage> waitingToasts;
    ToastMessage currentToast;
    ProgressBarWindow progress; ///< What `g_uiProgressReporter` shows.
};

extern OnScreenReports g_onScreenReports;
