#include "reporters/qProgressOverlay.h"

#include "qEditorGlobals.h"
#include "reporters/qOnScreenReports.h"
#include "ui/qUIScopes.h"

#include <algorithm>
#include <chrono>

OnScreenReports g_onScreenReports;
UIProgressReporter g_uiProgressReporter;

namespace
{

const ImVec2 kWindowSize{400.0f, 150.0f};
const ImVec2 kBarSize{360.0f, 30.0f};
constexpr ImGuiWindowFlags kWindowFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_AlwaysAutoResize |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

/// Decades, and still far from overflowing the clock.
constexpr float kLongestAutoHideSeconds = 1e9f;

std::int64_t NanosecondsFromNow(float seconds = 0.0f)
{
    using namespace std::chrono;
    const auto delay = duration_cast<milliseconds>(duration<float>(std::min(seconds, kLongestAutoHideSeconds)));
    return nanoseconds(steady_clock::now().time_since_epoch() + delay).count();
}

void CenterNextItem(IUIContext& ui, float width)
{
    ui.SetCursorPosX((kWindowSize.x - width) * 0.5f);
}

} // namespace

void ProgressBarWindow::Draw()
{
    if (autoHide && NanosecondsFromNow() >= hideAtNs)
        visible = autoHide = false;
    if (!visible)
        return;

    IUIContext& ui = *g_UIContext;
    ui.SetNextWindowPos((ui.GetIO().DisplaySize - kWindowSize) * 0.5f, ImGuiCond_Always);
    ui.SetNextWindowSize(kWindowSize, ImGuiCond_Always);
    ui.SetNextWindowSizeConstraints(kWindowSize, kWindowSize);
    ui.SetNextWindowBgAlpha(1.0f);
    StyleScope style(ui);
    style.Var(ImGuiStyleVar_Alpha, 1.0f).Var(ImGuiStyleVar_WindowRounding, 0.0f);

    const ScopedWindow window(ui, "__ProgressOverlay__", nullptr, kWindowFlags);
    if (!window)
        return;
    // Panels that open meanwhile must not hide it.
    ui.BringWindowToFront();
    if (!label.empty())
    {
        CenterNextItem(ui, ui.CalcTextSize(label).x);
        ui.TextUnformatted(label);
    }
    ui.Spacing();
    CenterNextItem(ui, kBarSize.x);
    ui.ProgressBar(progress, kBarSize);
}

void UIProgressReporter::Begin(float progress, const std::string& label, float autoHideSeconds)
{
    g_onScreenReports.progress.progress = progress;
    g_onScreenReports.progress.label = label;
    g_onScreenReports.progress.visible = true;
    g_onScreenReports.progress.autoHide = autoHideSeconds > 0.0f;
    if (g_onScreenReports.progress.autoHide)
        g_onScreenReports.progress.hideAtNs = NanosecondsFromNow(autoHideSeconds);
}

void UIProgressReporter::Update(float progress, const std::string& label)
{
    Begin(progress, label.empty() ? g_onScreenReports.progress.label : label, 0.0f);
}

void UIProgressReporter::End()
{
    g_onScreenReports.progress.visible = g_onScreenReports.progress.autoHide = false;
}

void UIProgressReporter::Draw()
{
    g_onScreenReports.progress.Draw();
}
