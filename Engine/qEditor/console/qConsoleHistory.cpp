#include "console/qConsoleHistory.h"

#include "ui/qUIScopes.h"

namespace
{

struct LevelLook
{
    const char* label;
    ImVec4 color;
};

/// In the order of `LogLevel`.
const LevelLook kLevels[] = {
    {"Trace", {0.5f, 0.5f, 0.5f, 1.0f}},      {"String", {0.867f, 0.839f, 0.627f, 1.0f}},
    {"Debug", {0.2f, 0.6f, 1.0f, 1.0f}},      {"Info", {0.337f, 1.0f, 0.749f, 1.0f}},
    {"Warning", {1.0f, 0.85f, 0.35f, 1.0f}},  {"Error", {1.0f, 0.45f, 0.45f, 1.0f}},
    {"Critical", {1.0f, 0.25f, 0.25f, 1.0f}}, {"Performance", {0.8f, 0.6f, 1.0f, 1.0f}},
    {"Network", {0.35f, 0.75f, 1.0f, 1.0f}},  {"Verbose", {0.6f, 0.6f, 0.6f, 1.0f}},
    {"Assertion", {1.0f, 0.6f, 0.2f, 1.0f}},  {"Input", {0.6f, 1.0f, 1.0f, 1.0f}},
    {"Clear", {0.7f, 0.7f, 1.0f, 1.0f}},      {"Destroy", {1.0f, 0.3f, 0.3f, 1.0f}},
};
static_assert(std::size(kLevels) == ConsoleHistory::kLevelCount);

constexpr float kFollowDistance = 10.0f; ///< How near its end the view counts as being there.
const ImVec2 kLineSpacing{0.0f, 2.0f};
const ImVec2 kFilterListSize{204.0f, 140.0f};
constexpr float kWrapAtWindowEdge = 0.0f;

/// Lines wrap at the window's edge, so that a long message reads without scrolling sideways.
struct [[nodiscard]] ScopedWrapAtEdge : UIScope
{
    explicit ScopedWrapAtEdge(IUIContext& ui) : UIScope(ui, &IUIContext::PopTextWrapPos)
    {
        ui.PushTextWrapPos(kWrapAtWindowEdge);
    }
};

} // namespace

void ConsoleHistory::Draw(IUIContext& ui, const ImVec2& size) const
{
    const ScopedChild child(ui, "ConsoleScroll", size);
    const ScopedWrapAtEdge wrap(ui);
    StyleScope style(ui);
    style.Var(ImGuiStyleVar_ItemSpacing, kLineSpacing);
    const bool atEnd = ui.GetScrollY() >= ui.GetScrollMaxY() - kFollowDistance;
    for (const LogEntry& entry : LOG.GetLogs())
    {
        const auto level = static_cast<std::size_t>(entry.level);
        if (level < kLevelCount && m_shown[level])
            ui.TextColored(kLevels[level].color, entry.message);
    }
    if (atEnd)
        ui.SetScrollHereY(1.0f);
}

void ConsoleHistory::DrawFilters(IUIContext& ui)
{
    if (ui.Button("All"))
        m_shown.fill(true);
    ui.SameLine();
    if (ui.Button("None"))
        m_shown.fill(false);
    ui.SameLine();
    if (ui.Button("Clear Logs"))
        LOG.ClearLogs();
    ui.Separator();

    const ScopedChild list(ui, "LogFilterScrollArea", kFilterListSize, false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    for (std::size_t level = 0; level < kLevelCount; ++level)
        ui.Checkbox(kLevels[level].label, &m_shown[level]);
}
