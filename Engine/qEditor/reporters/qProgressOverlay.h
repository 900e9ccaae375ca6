#pragma once

#include "qModelCreatorReporters.h"
#include "qReporters.h"

#include <cstdint>
#include <string>

/// A label and a bar in the middle of the screen.
struct ProgressBarWindow
{
    /// Draws the overlay while it is visible, and hides it once its deadline has passed.
    void Draw();

    float progress = 0.0f; ///< From 0 to 1.
    bool visible = false;
    std::string label;
    bool autoHide = false;
    std::int64_t hideAtNs = 0; ///< On the steady clock. Counts only with `autoHide`.
};

/// Shows the progress of the renderer and of the model tools in `g_onScreenReports.progress`. Host thread only.
class UIProgressReporter final : public IProgressReporter, public IModelCreatorProgressReporter
{
public:
    void Begin(float progress, const std::string& label, float autoHideSeconds) override;
    void Update(float progress, const std::string& label) override;
    void End() override;
    void Draw() override;
};

extern UIProgressReporter g_uiProgressReporter;
