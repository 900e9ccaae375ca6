#include "reporters/qToasts.h"

#include "qEditorGlobals.h"
#include "reporters/qOnScreenReports.h"
#include "ui/qUIScopes.h"

UIToastReporter g_uiToastReporter;

namespace
{

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFileToastSeconds = 5.0f;
constexpr float kFadeOutSeconds = 0.5f;

const ImVec2 kOffset{20.0f, 40.0f};
const ImVec2 kMaxSize{600.0f, 300.0f};
const ImVec2 kFramePadding{12.0f, 6.0f};
constexpr float kRounding = 2.0f;
constexpr float kTopMargin = 40.0f;
constexpr float kShareOfSpareWidthOnTheLeft = 0.8f;
constexpr float kBackgroundOpacity = 0.92f;
constexpr ImGuiWindowFlags kWindowFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                          ImGuiWindowFlags_NoNav;

ImVec4 Amber(float opacity)
{
    return {1.0f, 0.8f, 0.1f, opacity};
}

void AdvanceQueue(float now)
{
    if (!g_onScreenReports.currentToast.active && !g_onScreenReports.waitingToasts.empty())
    {
        g_onScreenReports.currentToast = std::move(g_onScreenReports.waitingToasts.front());
        g_onScreenReports.waitingToasts.pop_front();
        g_onScreenReports.currentToast.elapsed = now;
    }
    g_onScreenReports.currentToast.active =
        g_onScreenReports.currentToast.active &&
        now - g_onScreenReports.currentToast.elapsed <= g_onScreenReports.currentToast.duration;
}

void DrawToast(IUIContext& ui, const std::string& text, float opacity, const ImVec2& offset, const ImVec2& maxSize)
{
    const float scale = g_canvas.uiScale;
    StyleScope style(ui);
    style.Var(ImGuiStyleVar_WindowRounding, kRounding * scale)
        .Var(ImGuiStyleVar_FramePadding, kFramePadding * scale)
        .Color(ImGuiCol_Text, Amber(opacity));

    const float spareWidth = ui.GetScreenSize().x - maxSize.x * scale;
    const ImVec2 corner(spareWidth * kShareOfSpareWidthOnTheLeft, kTopMargin * scale);
    ui.SetNextWindowSizeConstraints({0.0f, 0.0f}, maxSize * scale);
    ui.SetNextWindowPos(corner + offset * scale, ImGuiCond_Always);
    ui.SetNextWindowBgAlpha(opacity * kBackgroundOpacity);
    if (const ScopedWindow window{ui, "##ToastBottomLeft", nullptr, kWindowFlags})
    {
        // A window that the user clicked later would hide it.
        ui.BringWindowToFront();
        // A long path wraps at the toast's edge instead of running past it.
        ui.PushTextWrapPos(maxSize.x * scale - ui.GetStyle().WindowPadding.x);
        ui.Text(text);
        ui.PopTextWrapPos();
    }
}

} // namespace

float ToastOpacity(float age, float duration)
{
    if (age < kFadeInSeconds)
        return age / kFadeInSeconds;
    const float timeLeft = duration - age;
    return timeLeft < kFadeOutSeconds ? timeLeft / kFadeOutSeconds : 1.0f;
}

void DrawToasts(const ImVec2& offset, const ImVec2& maxSize)
{
    if (!g_UIContext)
        return;
    const auto now = static_cast<float>(g_UIContext->GetTime());
    AdvanceQueue(now);
    if (!g_onScreenReports.currentToast.active)
        return;
    const float opacity =
        ToastOpacity(now - g_onScreenReports.currentToast.elapsed, g_onScreenReports.currentToast.duration);
    DrawToast(*g_UIContext, g_onScreenReports.currentToast.text, opacity, offset, maxSize);
}

void UIToastReporter::Show(const std::string& text, float seconds)
{
    g_onScreenReports.waitingToasts.push_back({.text = text, .duration = seconds, .active = true});
}

void UIToastReporter::Draw()
{
    DrawToasts(kOffset, kMaxSize);
}

void ToastSaved(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path fullPath = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    if (g_ToastReporter)
        g_ToastReporter->Show("Saved " + (error ? path : fullPath).string(), kFileToastSeconds);
}

void ToastFileFailure(std::string_view action, const std::filesystem::path& path, std::string_view reason)
{
    std::string text(action);
    if (!path.empty())
        text += ' ' + path.filename().string();
    if (g_ToastReporter)
        g_ToastReporter->Show(text + ": " + std::string(reason), kFileToastSeconds);
}
