/*
 * Fills the lists of items and texts while the real context draws. Starting a frame empties both,
 * so they describe the latest frame only and stay readable after it ends. Most items are measured
 * right after Dear ImGui has drawn them, from its record of the last item; windows, menus and
 * combos take their own routes.
 */
#include "support/ui/RecordingUIContext.h"

#include <imgui_internal.h>

namespace
{

/// In a collapsed or hidden window Dear ImGui draws nothing.
bool IsDrawing()
{
    return !ImGui::GetCurrentWindowRead()->SkipItems;
}

ImGuiID CurrentWindowId()
{
    return ImGui::GetCurrentWindowRead()->ID;
}

} // namespace

void RecordingUIContext::BeginFrame()
{
    items.clear();
    texts.clear();
    Base::BeginFrame();
}

bool RecordingUIContext::Begin(UIText name, bool* open, ImGuiWindowFlags flags)
{
    const bool result = Base::Begin(name, open, flags);
    // Noted whatever `Begin` returned, so a collapsed window can be found too. The window id stays
    // 0.
    items.push_back({name.c_str(), {GetWindowPos(), GetWindowPos() + GetWindowSize()}});
    return result;
}

// Once a menu or a combo is open the last item belongs to its popup, so these two are measured beforehand.

bool RecordingUIContext::BeginMenu(UIText label, bool enabled)
{
    const ImVec2 corner = GetCursorScreenPos();
    if (IsDrawing())
        items.push_back({label.c_str(), {corner, corner + CalcTextSize(label, true, -1.0f)}, CurrentWindowId()});
    return Base::BeginMenu(label, enabled);
}

bool RecordingUIContext::BeginCombo(UIText label, UIText preview, ImGuiComboFlags flags)
{
    const ImVec2 corner = GetCursorScreenPos();
    const ImVec2 size(ImGui::CalcItemWidth(), GetFrameHeight());
    if (IsDrawing())
        items.push_back({label.c_str(), {corner, corner + size}, CurrentWindowId()});
    return Base::BeginCombo(label, preview, flags);
}

bool RecordingUIContext::NoteItem(UIText label, bool result)
{
    if (IsDrawing())
        items.push_back({label.c_str(), {GetItemRectMin(), GetItemRectMax()}, CurrentWindowId()});
    return result;
}

bool RecordingUIContext::NoteField(UIText label, bool result)
{
    NoteItem(label, result);
    const float labelWidth = CalcTextSize(label, true, -1.0f).x;
    // The last item's rectangle takes in the label to its right: a box 200 wide, spacing 4 and a
    // label 50 wide make 254, cut back to 200. A label such as "##x" measures 0 and costs nothing.
    // `IsDrawing` also guarantees that `back()` is the entry just added.
    if (IsDrawing() && labelWidth > 0.0f)
        items.back().rect.max.x -= labelWidth + GetStyle().ItemInnerSpacing.x;
    return result;
}

void RecordingUIContext::NoteText(UIText text)
{
    if (IsDrawing())
        texts.emplace_back(text.c_str());
}
