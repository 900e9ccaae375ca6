#include "console/qConsole.h"

#include "console/qConsoleHistory.h"
#include "console/qConsoleLine.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qText.h"
#include "ui/qUIScopes.h"

#include <array>
#include <utility>

namespace
{

const ImVec2 kFirstSize{600.0f, 300.0f};
constexpr float kBackgroundAlpha = 0.9f;
constexpr float kInputRowHeight = 60.0f;
constexpr float kFilterButtonWidth = 32.0f;
constexpr float kFilterButtonGap = 6.0f;
const ImVec2 kFilterWindowOffset{-220.0f, 2.0f}; ///< From the input line's bottom right corner.
constexpr int kNoSuggestion = -1;

constexpr ImGuiWindowFlags kDropDownFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings;

struct InputLine
{
    std::array<char, 256> buffer{};
    std::string completedText; ///< What `suggestions` were built for.
    std::vector<std::string> suggestions;
    int selected = kNoSuggestion;
    bool scrollToSelected = false;
    bool takeFocus = false;
    bool moveCursorToEnd = false;
    ImVec2 min, max; ///< On the screen, as last drawn.
};

InputLine g_line;
ConsoleHistory g_history;
bool g_showLogFilters = false;

/// Replaces the line, offers nothing for it, and lets the user type on from its end.
void SetLine(const std::string& text, bool takeFocus)
{
    CopyToBuffer(text, g_line.buffer);
    g_line.completedText = g_line.buffer.data();
    g_line.suggestions.clear();
    g_line.selected = kNoSuggestion;
    g_line.takeFocus = takeFocus;
    g_line.moveCursorToEnd = takeFocus;
}

void AcceptSuggestion(int index)
{
    SetLine(CompletionText(g_line.suggestions[index]), /*takeFocus=*/true);
}

/// A field that is given the focus selects all its text, and the next key would replace the completion.
int PlaceCursor(ImGuiInputTextCallbackData* field)
{
    if (std::exchange(g_line.moveCursorToEnd, false))
        field->CursorPos = field->SelectionStart = field->SelectionEnd = field->BufTextLen;
    return 0;
}

/// True in the frame in which the line loses the keyboard, as it does to Enter.
bool DrawInputRow(IUIContext& ui, float width)
{
    const ScopedGroup row(ui);
    if (std::exchange(g_line.takeFocus, false))
        ui.SetKeyboardFocusHere();
    ui.SetNextItemWidth(width - kFilterButtonGap - kFilterButtonWidth);
    ui.InputText("##Input", g_line.buffer.data(), g_line.buffer.size(), ImGuiInputTextFlags_CallbackAlways,
                 PlaceCursor);
    const bool lostFocus = ui.IsItemDeactivated();
    g_line.min = ui.GetItemRectMin();
    g_line.max = ui.GetItemRectMax();

    ui.SameLine(0.0f, kFilterButtonGap);
    if (ui.Button("F", {kFilterButtonWidth, g_line.max.y - g_line.min.y}))
        g_showLogFilters = !g_showLogFilters;
    return lostFocus;
}

void RefreshSuggestions()
{
    if (g_line.completedText == g_line.buffer.data())
        return;
    g_line.completedText = g_line.buffer.data();
    g_line.suggestions = CompleteConsoleLine(g_line.completedText);
    g_line.selected = kNoSuggestion;
}

void MoveSelection(int step)
{
    const int count = static_cast<int>(g_line.suggestions.size());
    if (count == 0)
        return;
    if (g_line.selected == kNoSuggestion)
        g_line.selected = step > 0 ? 0 : count - 1; // Up from nothing goes to the end of the list, as in a menu.
    else
        g_line.selected = (g_line.selected + step + count) % count;
    g_line.scrollToSelected = true;
}

/// Keys are read from the keyboard's state, so they act wherever the focus is.
void HandleKeys(IUIContext& ui, bool wasTyping)
{
    if (ui.IsKeyPressed(UIKey::DownArrow))
        MoveSelection(+1);
    else if (ui.IsKeyPressed(UIKey::UpArrow))
        MoveSelection(-1);
    else if (!ui.IsKeyPressed(UIKey::Enter, /*repeat=*/false))
        return;
    else if (g_line.selected != kNoSuggestion)
        AcceptSuggestion(g_line.selected);
    else
    {
        ExecuteConsoleLine(g_line.buffer.data());
        SetLine("", /*takeFocus=*/wasTyping);
    }
}

void DrawSuggestions(IUIContext& ui)
{
    if (g_line.suggestions.empty())
        return;
    const float roomBelow = std::max(ui.GetIO().DisplaySize.y - g_line.max.y, ui.GetFrameHeightWithSpacing());
    ui.SetNextWindowPos({g_line.min.x, g_line.max.y}, ImGuiCond_Always);
    ui.SetNextWindowSizeConstraints({}, {FLT_MAX, roomBelow});
    ui.SetNextWindowBgAlpha(1.0f);
    const ScopedWindow window(ui, "##AutocompleteOverlay", nullptr,
                              kDropDownFlags | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_Tooltip);

    for (int i = 0; window && i < std::ssize(g_line.suggestions); ++i)
    {
        const ScopedID id(ui, i); // A name may be listed twice.
        if (ui.Selectable(g_line.suggestions[i], i == g_line.selected))
            AcceptSuggestion(i);
        else if (i == g_line.selected && std::exchange(g_line.scrollToSelected, false))
            ui.SetScrollHereY();
    }
}

void DrawFilterWindow(IUIContext& ui)
{
    if (!g_showLogFilters)
        return;
    ui.SetNextWindowPos(g_line.max + kFilterWindowOffset, ImGuiCond_Always);
    ui.SetNextWindowBgAlpha(1.0f);
    StyleScope style(ui);
    style.Var(ImGuiStyleVar_WindowPadding, ImVec2(8.0f, 4.0f)).Var(ImGuiStyleVar_ItemSpacing, ImVec2(6.0f, 3.0f));
    if (const ScopedWindow window{ui, "Log Filters", nullptr, kDropDownFlags})
        g_history.DrawFilters(ui);

    if (ui.IsMouseClicked(ImGuiMouseButton_Left) && !ui.IsWindowHovered(ImGuiHoveredFlags_AnyWindow) &&
        !ui.IsAnyItemHovered())
        g_showLogFilters = false;
}

} // namespace

// Built in this order, and after the state above. The logger that both write to belongs to a library loaded earlier.
ObjectPool<Console> consolePool;
Console* g_console = consolePool.create();

Console::Console() = default;

Console::~Console()
{
    SetLine("", /*takeFocus=*/false);
    g_showLogFilters = false;
    LOG.Destroy("Console destroyed");
}

void Console::DrawConsole()
{
    if (!g_UIContext || !*Var::debugMode)
        return;
    IUIContext& ui = *g_UIContext;
    ui.SetNextWindowBgAlpha(kBackgroundAlpha);
    ui.SetNextWindowPos({0.0f, 0.0f}, ImGuiCond_FirstUseEver);
    ui.SetNextWindowSize(kFirstSize, ImGuiCond_FirstUseEver);
    const ScopedWindow window(ui, "Console Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoCollapse);

    const ImVec2 room = ui.GetContentRegionAvail();
    g_history.Draw(ui, {room.x, room.y - std::max(kInputRowHeight, ui.GetFrameHeightWithSpacing())});
    const bool wasTyping = DrawInputRow(ui, room.x);
    RefreshSuggestions();
    HandleKeys(ui, wasTyping);
    DrawSuggestions(ui);
    DrawFilterWindow(ui);
}
