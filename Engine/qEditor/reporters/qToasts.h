#pragma once

#include "qModelCreatorReporters.h"
#include "qReporters.h"
#include "reporters/qOnScreenReports.h"

#include <filesystem>
#include <string>
#include <string_view>

struct ImVec2;

/// How opaque a toast of that duration is, `age` seconds after it came up.
float ToastOpacity(float age, float duration);

/// Moves the queue along and draws the current toast near the top right. Both arguments are unscaled.
void DrawToasts(const ImVec2& offset, const ImVec2& maxSize);

/// Shows the notices of the renderer, the model tools and the scripts as toasts. Host thread only.
class UIToastReporter final : public IToastReporter, public IModelCreatorToastReporter
{
public:
    void Show(const std::string& text, float seconds) override;
    void Draw() override;
};

extern UIToastReporter g_uiToastReporter;

/// Tells the user where a file was saved, by its full path.
void ToastSaved(const std::filesystem::path& path);

/// Tells the user that a file could not be saved, or read, and why: "Cannot save a.lua: No space left on device". An
/// empty path is left out.
void ToastFileFailure(std::string_view action, const std::filesystem::path& path, std::string_view reason);
