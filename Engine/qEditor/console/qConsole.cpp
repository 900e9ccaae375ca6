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

constexpr std::size_t kKeptLines = 64; ///< How many run lines Up and Down bring back.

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

    std::vector<std::string> ranLines; ///< Oldest first.
    std::size_t recalled = 0;          ///< Which of `ranLines` the line shows; their count for a new line.
};

InputLine g_line;
ConsoleHistory g_history;
bool g_showLogFilters = false;

/// Replaces the line and offers nothing for it. The user types on from its end.
void SetLine(const std::string& text)
{
    CopyToBuffer(text, g_line.buffer);
    g_line.completedText = g_line.buffer.data();
    g_line.suggestions.clear();
    g_line.selected = kNoSuggestion;
    g_line.moveCursorToEnd = true;
}

void AcceptSuggestion(int index)
{
    SetLine(CompletionText(g_line.suggestions[index]));
}

void RememberRanLine(const std::string& line)
{
    if (!line.empty() && (g_line.ranLines.empty() || g_line.ranLines.back() != line))
        g_line.ranLines.push_back(line);
    if (g_line.ranLines.size() > kKeptLines)
        g_line.ranLines.erase(g_line.ranLines.begin());
    g_line.recalled = g_line.ranLines.size();
}

void ForgetLines()
{
    SetLine("");
    g_line.takeFocus = g_line.moveCursorToEnd = false;
    g_line.ranLines.clear();
    g_line.recalled = 0;
}

void MoveSelection(int step)
{
    const int count = static_cast<int>(g_line.suggestions.size());
    if (g_line.selected == kNoSuggestion)
        g_line.selected = step > 0 ? 0 : count - 1; // Up from nothing goes to the end of the list, as in a menu.
    else
        g_line.selected = (g_line.selected + step + count) % count;
    g_line.scrollToSelected = true;
}

/// Puts an earlier line, or after the last of them an empty one, in the field. No completions are offered for it.
void RecallLine(ImGuiInputTextCallbackData& field, int step)
{
    const std::size_t count = g_line.ranLines.size();
    if ((step < 0 && g_line.recalled == 0) || (step > 0 && g_line.recalled >= count))
        return;
    g_line.recalled = step < 0 ? g_line.recalled - 1 : g_line.recalled + 1;
    const std::string text = g_line.recalled < count ? g_line.ranLines[g_line.recalled] : std::string();
    field.DeleteChars(0, field.BufTextLen);
    field.InsertChars(0, text.c_str());
    g_line.completedText = text;
}

/// Up and Down move through the completions while there are some, and through the lines that have run otherwise.
/// Either way they stay in the field, which would otherwise hand them, and the keyboard, to the window.
int OnFieldEvent(ImGuiInputTextCallbackData* field)
{
    if (field->EventFlag == ImGuiInputTextFlags_CallbackHistory)
    {
        const int step = field->EventKey == ImGuiKey_UpArrow ? -1 : +1;
        if (g_line.suggestions.empty())
            RecallLine(*field, step);
        else
            MoveSelection(step);
    }
    // A field that is given the focus selects all its text, and the next key would replace a completion.
    else if (std::exchange(g_line.moveCursorToEnd, false))
        field->CursorPos = field->SelectionStart = field->SelectionEnd = field->BufTextLen;
    return 0;
}

/// Enter in the field: accepts the chosen completion, or else runs the line.
void ConfirmLine()
{
    if (g_line.selected != kNoSuggestion)
    {
        AcceptSuggestion(g_line.selected);
        return;
    }
    const std::string line = g_line.buffer.data();
    SetLine("");
    RememberRanLine(line);
    ExecuteConsoleLine(line);
}

/// The field, which runs its line on Enter. Enter and Esc take the keyboard from a field; the line asks for it back at
/// once, so that it has it again in the next frame, before any key typed meanwhile is dropped.
void DrawInputField(IUIContext& ui, float width)
{
    if (std::exchange(g_line.takeFocus, false))
        ui.SetKeyboardFocusHere();
    ui.SetNextItemWidth(width);
    const std::array<char, 256> before = g_line.buffer;
    const bool entered = ui.InputText("##Input", g_line.buffer.data(), g_line.buffer.size(),
                                      ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackAlways |
                                          ImGuiInputTextFlags_CallbackHistory,
                                      OnFieldEvent);
    // Esc would put back the text that the field had when it took the keyboard, which may be a line that has run.
    const bool cancelled = !entered && ui.IsItemDeactivated() && ui.IsKeyPressed(UIKey::Escape, /*repeat=*/false);
    g_line.min = ui.GetItemRectMin();
    g_line.max = ui.GetItemRectMax();
    if (!entered && !cancelled)
        return;

    ui.SetKeyboardFocusHere(-1);
    if (entered)
        ConfirmLine();
    else
        SetLine(before.data());
}

void DrawInputRow(IUIContext& ui, float width)
{
    const ScopedGroup row(ui);
    DrawInputField(ui, width - kFilterButtonGap - kFilterButtonWidth);
    ui.SameLine(0.0f, kFilterButtonGap);
    if (ui.Button("F", {kFilterButtonWidth, g_line.max.y - g_line.min.y}))
        g_showLogFilters = !g_showLogFilters;
}

void RefreshSuggestions()
{
    if (g_line.completedText == g_line.buffer.data())
        return;
    g_line.completedText = g_line.buffer.data();
    g_line.suggestions = CompleteConsoleLine(g_line.completedText);
    g_line.selected = kNoSuggestion;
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
        {
            AcceptSuggestion(i);
            g_line.takeFocus = true;
            break;
        }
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
    ForgetLines();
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
    DrawInputRow(ui, room.x);
    RefreshSuggestions();
    DrawSuggestions(ui);
    DrawFilterWindow(ui);
}
