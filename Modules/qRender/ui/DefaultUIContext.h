/*
 * Forwards the interface's calls to Dear ImGui, with small adjustments where the library would
 * assert or read text as a format. The forwards act on the library's global current context, so
 * window, cursor, style and item calls depend on what was submitted before them, and their order
 * matters. `Create` comes first and `Destroy` last, and widgets are submitted between `BeginFrame`
 * and `EndFrame`. Besides the context and the window backend, the class remembers which item each
 * mouse button first pressed, so that the second press of a double click can be checked against
 * it.
 */
#pragma once

#include "ui/IUIContext.h"

#include <array>
#include <memory>

// A forward declaration is enough for the `unique_ptr` member below and keeps the backend's
// definition out of every includer.
class UIWindowBackend;

/// `IUIContext` over Dear ImGui. Whatever depends on the library's version stays behind this class.
///
/// Created while the renderer's window exists, it draws into that window and keeps it alive until `Destroy`.
/// Otherwise it is headless: the display is `SCR_WIDTH` by `SCR_HEIGHT`, the time step is whatever
/// `ImGuiIO::DeltaTime` holds, and no file is written. Either way its input comes from `Input::ProcessInput`.
class QRENDER_API DefaultUIContext : public IUIContext
{
public:
    DefaultUIContext();
    // Must be defined where `UIWindowBackend` is complete, because destroying `m_backend` deletes
    // one. Defaulting it here in the class would not compile for includers that see only the
    // forward declaration.
    ~DefaultUIContext() override;

    using IUIContext::ColorEdit4;
    using IUIContext::Combo;
    using IUIContext::InputText;
    using IUIContext::InputTextMultiline;

    void Create() override;
    void Destroy() override;
    void BeginFrame() override;
    void EndFrame() override;
    void DrawUI() override;

    // Needs a current Dear ImGui context, as do the other getters built on it. The reference
    // belongs to that context and must not be kept past `Destroy`.
    ImGuiIO& GetIO() override { return ImGui::GetIO(); }
    ImGuiStyle& GetStyle() override { return ImGui::GetStyle(); }
    ImVec2 GetScreenSize() override { return GetIO().DisplaySize; }
    void gl_GetWindowSize(int* width, int* height) override;
    void gl_GetWindowScale(float* x, float* y) override;
    float GetDeltaTime() override { return GetIO().DeltaTime; }
    double GetTime() override { return ImGui::GetTime(); }
    // Handed out by reference, so a caller can write to it. That scales the existing glyphs when
    // drawn, while `ReloadFontWithScale` rebuilds the font itself.
    float& GetFontGlobalScale() override { return GetIO().FontGlobalScale; }
    void ReloadFontWithScale(float scale) override;
    ImFont* GetFont(int index) override;
    // The null argument is the end of the text and means "up to the terminator". With
    // `hideAfterDoubleHash`, "Save##2" measures as wide as "Save". A negative `wrapWidth` turns
    // wrapping off.
    ImVec2 CalcTextSize(UIText text, bool hideAfterDoubleHash, float wrapWidth) override
    {
        return ImGui::CalcTextSize(text, nullptr, hideAfterDoubleHash, wrapWidth);
    }

    bool Begin(UIText name, bool* open, ImGuiWindowFlags flags) override;
    void End() override;
    // Differs from `Begin` in its pairing: Dear ImGui wants an `End` even after a `Begin` that
    // returned false, but callers here skip `EndWindow` on false, so a false return has to leave
    // no window open.
    bool BeginWindow(UIText name, ImGuiWindowFlags flags) override;
    void EndWindow() override { End(); }
    // `NonEmpty` gives every empty id the same "##", so two unnamed children in one id scope are
    // the same child window; wrap them in `PushID` to tell them apart. `EndChild` is due even when
    // this returns false.
    bool BeginChild(UIText id, const ImVec2& size, bool border, ImGuiWindowFlags flags) override
    {
        return ImGui::BeginChild(NonEmpty(id), size, border, flags);
    }
    void EndChild() override;
    // Applies to the next window begun, so it goes before `Begin`. `position` is where the pivot
    // point lands: a 200 by 100 window placed at (400, 300) with pivot (0.5, 0.5) has its top left
    // corner at (300, 250).
    void SetNextWindowPos(const ImVec2& position, ImGuiCond condition, const ImVec2& pivot) override
    {
        ImGui::SetNextWindowPos(position, condition, pivot);
    }
    void SetNextWindowSize(const ImVec2& size, ImGuiCond condition) override
    {
        ImGui::SetNextWindowSize(size, condition);
    }
    void SetNextWindowSizeConstraints(const ImVec2& min, const ImVec2& max) override
    {
        ImGui::SetNextWindowSizeConstraints(min, max);
    }
    void SetNextWindowBgAlpha(float alpha) override { ImGui::SetNextWindowBgAlpha(alpha); }
    ImVec2 GetWindowPos() override { return ImGui::GetWindowPos(); }
    ImVec2 GetWindowSize() override { return ImGui::GetWindowSize(); }
    ImVec2 GetCurrentWindowPos() override { return GetWindowPos(); }
    ImVec2 GetCurrentWindowSize() override { return GetWindowSize(); }
    bool GetWindowScreenRect(UIText name, ImVec2& min, ImVec2& max) override;
    bool IsWindowFocused(ImGuiFocusedFlags flags) override { return ImGui::IsWindowFocused(flags); }
    bool IsWindowHovered(ImGuiHoveredFlags flags) override { return ImGui::IsWindowHovered(flags); }
    bool IsWindowHoveredSimple() override { return ImGui::IsWindowHovered(); }
    float GetScrollY() override { return ImGui::GetScrollY(); }
    float GetScrollMaxY() override { return ImGui::GetScrollMaxY(); }
    void SetScrollHereY(float ratio) override { ImGui::SetScrollHereY(ratio); }

    // The id is hashed with the current id scope, so this and the matching `BeginPopup` have to
    // run at the same `PushID` depth, or the popup never shows.
    void OpenPopup(UIText id, ImGuiPopupFlags flags) override { ImGui::OpenPopup(id, flags); }
    bool IsPopupOpen(UIText id, ImGuiPopupFlags flags) override { return ImGui::IsPopupOpen(id, flags); }
    bool BeginPopup(UIText id, ImGuiWindowFlags flags) override { return ImGui::BeginPopup(id, flags); }
    // The null is Dear ImGui's open flag. Without it the title bar has no close button, so the
    // popup's content has to offer a way to reach `CloseCurrentPopup`.
    bool BeginPopupModal(UIText id, ImGuiWindowFlags flags) override
    {
        return ImGui::BeginPopupModal(id, nullptr, flags);
    }
    void EndPopup() override { ImGui::EndPopup(); }
    void CloseCurrentPopup() override { ImGui::CloseCurrentPopup(); }
    bool BeginMenu(UIText label, bool enabled) override { return ImGui::BeginMenu(NonEmpty(label), enabled); }
    void EndMenu() override { ImGui::EndMenu(); }
    // `shortcut` is only drawn beside the label; the caller must handle the key itself. It may be
    // null, but `label` may not, because `NonEmpty` reads its first character.
    bool MenuItem(UIText label, UIText shortcut, bool selected, bool enabled) override
    {
        return ImGui::MenuItem(NonEmpty(label), shortcut, selected, enabled);
    }
    void BeginTooltip() override { ImGui::BeginTooltip(); }
    void EndTooltip() override { ImGui::EndTooltip(); }
    // The "%s" keeps a percent sign in the text from being taken as a conversion. `c_str()` is
    // spelled out because a variadic call would pass the `UIText` object itself instead of
    // converting it to a pointer.
    void SetTooltip(UIText text) override { ImGui::SetTooltip("%s", text.c_str()); }

    void Separator() override { ImGui::Separator(); }
    void SeparatorText(UIText text) override;
    void SameLine(float offset, float spacing) override { ImGui::SameLine(offset, spacing); }
    void NewLine() override { ImGui::NewLine(); }
    void Spacing() override { ImGui::Spacing(); }
    void Dummy(const ImVec2& size) override { ImGui::Dummy(size); }
    void AlignTextToFramePadding() override { ImGui::AlignTextToFramePadding(); }
    void BeginGroup() override { ImGui::BeginGroup(); }
    void EndGroup() override { ImGui::EndGroup(); }
    // Stays in force until another call changes it; a `count` of 1 returns to the normal single
    // column layout.
    void Columns(int count, UIText id, bool border) override { ImGui::Columns(count, id, border); }
    void NextColumn() override { ImGui::NextColumn(); }
    float GetColumnWidth(int column) override { return ImGui::GetColumnWidth(column); }
    void SetColumnWidth(int column, float width) override { ImGui::SetColumnWidth(column, width); }
    ImVec2 GetCursorPos() override { return ImGui::GetCursorPos(); }
    float GetCursorPosX() override { return ImGui::GetCursorPosX(); }
    float GetCursorPosY() override { return ImGui::GetCursorPosY(); }
    // Absolute coordinates, as the draw lists expect, whereas `GetCursorPos` is relative to the
    // window and its scrolling. In an unscrolled window at (100, 50), the local position (8, 30)
    // is (108, 80) on screen.
    ImVec2 GetCursorScreenPos() override { return ImGui::GetCursorScreenPos(); }
    void SetCursorPos(const ImVec2& position) override { ImGui::SetCursorPos(position); }
    void SetCursorPosX(float x) override { ImGui::SetCursorPosX(x); }
    void SetCursorPosY(float y) override { ImGui::SetCursorPosY(y); }
    void SetCursorScreenPos(const ImVec2& position) override { ImGui::SetCursorScreenPos(position); }
    ImVec2 GetContentRegionAvail() override { return ImGui::GetContentRegionAvail(); }
    float GetTextLineHeightWithSpacing() override { return ImGui::GetTextLineHeightWithSpacing(); }
    float GetFrameHeight() override { return ImGui::GetFrameHeight(); }
    float GetFrameHeightWithSpacing() override { return ImGui::GetFrameHeightWithSpacing(); }
    void SetNextItemWidth(float width) override { ImGui::SetNextItemWidth(width); }

    // A value is found again only from the same window and id scope it was kept in; under another
    // `PushID` the same key reads as `initial`.
    int KeptInt(UIText key, int initial) override;
    void KeepInt(UIText key, int value) override;
    float KeptFloat(UIText key, float initial) override;
    void KeepFloat(UIText key, float value) override;

    void PushID(UIText id) override { ImGui::PushID(id.c_str()); }
    void PushID(int id) override { ImGui::PushID(id); }
    void PopID() override;
    void PushFont(ImFont* font) override { ImGui::PushFont(font); }
    void PopFont() override { ImGui::PopFont(); }
    void PushStyleColor(ImGuiCol index, ImU32 color) override { ImGui::PushStyleColor(index, color); }
    void PushStyleColor(ImGuiCol index, const ImVec4& color) override { ImGui::PushStyleColor(index, color); }
    void PopStyleColor(int count) override { ImGui::PopStyleColor(count); }
    void PushStyleVar(ImGuiStyleVar index, float value) override { ImGui::PushStyleVar(index, value); }
    void PushStyleVar(ImGuiStyleVar index, const ImVec2& value) override { ImGui::PushStyleVar(index, value); }
    void PopStyleVar(int count) override { ImGui::PopStyleVar(count); }
    // Scales the alpha in force instead of replacing it, so nesting compounds: 0.5 inside 0.5
    // draws at 0.25.
    void PushAlpha(float alpha) override { PushStyleVar(ImGuiStyleVar_Alpha, GetStyle().Alpha * alpha); }
    // Takes one entry off the stack that `PushStyleVar` also uses, so a style variable pushed
    // after `PushAlpha` has to be popped before this, or the wrong one is restored.
    void PopAlpha() override { PopStyleVar(1); }
    void PushItemWidth(float width) override { ImGui::PushItemWidth(width); }
    void PopItemWidth() override { ImGui::PopItemWidth(); }
    void PushTextWrapPos(float x) override { ImGui::PushTextWrapPos(x); }
    void PopTextWrapPos() override { ImGui::PopTextWrapPos(); }

    // Calls the unformatted variant, which needs no "%s" and shows percent signs as they are.
    void Text(UIText text) override { ImGui::TextUnformatted(text); }
    void TextUnformatted(UIText text) override { Text(text); }
    void TextColored(const ImVec4& color, UIText text) override { ImGui::TextColored(color, "%s", text.c_str()); }
    void TextWrapped(UIText text) override { ImGui::TextWrapped("%s", text.c_str()); }

    bool Button(UIText label, const ImVec2& size) override { return ImGui::Button(NonEmpty(label), size); }
    bool InvisibleButton(UIText id, const ImVec2& size, ImGuiButtonFlags flags) override;
    bool Checkbox(UIText label, bool* value) override { return ImGui::Checkbox(NonEmpty(label), value); }
    void ProgressBar(float fraction, const ImVec2& size, UIText overlay) override
    {
        ImGui::ProgressBar(fraction, size, overlay);
    }
    // `uv0` and `uv1` are the texture coordinates of the top left and bottom right corners.
    // Swapping their v values, (0, 1) and (1, 0), draws the picture upside down, which suits
    // textures stored bottom row first.
    void Image(ImTextureID texture, const ImVec2& size, const ImVec2& uv0, const ImVec2& uv1, const ImVec4& tint,
               const ImVec4& border) override
    {
        ImGui::Image(texture, size, uv0, uv1, tint, border);
    }
    bool ImageButton(UIText id, ImTextureID texture, const ImVec2& size, const ImVec2& uv0, const ImVec2& uv1,
                     const ImVec4& background, const ImVec4& tint) override;
    // Uses the overload without an id argument. Two buttons with the same texture in one id scope
    // therefore collide, and each needs its own `PushID`.
    bool ImageButtonAlpha(ImTextureID texture, const ImVec2& size, const ImVec2& uv0, const ImVec2& uv1,
                          int framePadding, const ImVec4& background, const ImVec4& tint) override
    {
        return ImGui::ImageButton(texture, size, uv0, uv1, framePadding, background, tint);
    }

    // Edits `buffer` in place. It must hold a terminated string, and `size` counts the terminator.
    // Overriding this overload would hide the `std::string` one of the base class, hence the using
    // declarations at the top.
    bool InputText(UIText label, char* buffer, size_t size, ImGuiInputTextFlags flags, ImGuiInputTextCallback callback,
                   void* userData) override
    {
        return ImGui::InputText(NonEmpty(label), buffer, size, flags, callback, userData);
    }
    bool InputTextWithHint(UIText label, UIText hint, char* buffer, size_t size, ImGuiInputTextFlags flags,
                           ImGuiInputTextCallback callback, void* userData) override
    {
        return ImGui::InputTextWithHint(NonEmpty(label), hint, buffer, size, flags, callback, userData);
    }
    bool InputTextMultiline(UIText label, char* buffer, size_t size, const ImVec2& boxSize,
                            ImGuiInputTextFlags flags) override
    {
        return ImGui::InputTextMultiline(NonEmpty(label), buffer, size, boxSize, flags);
    }
    // A `step` of zero leaves out the plus and minus buttons; `fastStep` applies while Ctrl is
    // held.
    bool InputInt(UIText label, int* value, int step, int fastStep, ImGuiInputTextFlags flags) override
    {
        return ImGui::InputInt(NonEmpty(label), value, step, fastStep, flags);
    }
    // Unlike the text arguments, `format` really is a printf format and must fit a floating point
    // value: "%.3f" shows 1.23456 as 1.235.
    bool InputFloat(UIText label, float* value, float step, float fastStep, const char* format,
                    ImGuiInputTextFlags flags) override
    {
        return ImGui::InputFloat(NonEmpty(label), value, step, fastStep, format, flags);
    }
    bool InputFloat2(UIText label, float* values, const char* format, ImGuiInputTextFlags flags) override
    {
        return ImGui::InputFloat2(NonEmpty(label), values, format, flags);
    }
    // `values` must point to three floats in a row; `InputFloat2` needs two.
    bool InputFloat3(UIText label, float* values, const char* format, ImGuiInputTextFlags flags) override
    {
        return ImGui::InputFloat3(NonEmpty(label), values, format, flags);
    }
    // `speed` is the change per pixel, so at 0.1 a drag of 20 pixels adds 2. Equal bounds, such as
    // the default 0 and 0, mean no limit. A number typed in after Ctrl+click can leave the range
    // unless `flags` has `ImGuiSliderFlags_AlwaysClamp`.
    bool DragFloat(UIText label, float* value, float speed, float min, float max, const char* format,
                   ImGuiSliderFlags flags) override
    {
        return ImGui::DragFloat(NonEmpty(label), value, speed, min, max, format, flags);
    }
    bool DragFloat2(UIText label, float* values, float speed, float min, float max, const char* format,
                    ImGuiSliderFlags flags) override
    {
        return ImGui::DragFloat2(NonEmpty(label), values, speed, min, max, format, flags);
    }
    bool DragFloat3(UIText label, float* values, float speed, float min, float max, const char* format,
                    ImGuiSliderFlags flags) override
    {
        return ImGui::DragFloat3(NonEmpty(label), values, speed, min, max, format, flags);
    }
    // Dear ImGui asserts on bounds beyond half the type's limits, because it works with their
    // difference: from INT_MIN to INT_MAX is about 4.29 billion, twice what an int can hold.
    bool SliderInt(UIText label, int* value, int min, int max, const char* format, ImGuiSliderFlags flags) override;
    bool SliderFloat(UIText label, float* value, float min, float max, const char* format,
                     ImGuiSliderFlags flags) override;
    // `color` must point to four floats, red, green, blue and alpha. The overloads for packed
    // colours and `ImVec4` end up here.
    bool ColorEdit4(UIText label, float* color, ImGuiColorEditFlags flags) override
    {
        return ImGui::ColorEdit4(NonEmpty(label), color, flags);
    }

    // `EndCombo` follows only when this returns true.
    bool BeginCombo(UIText label, UIText preview, ImGuiComboFlags flags) override;
    void EndCombo() override { ImGui::EndCombo(); }
    // The overload for a vector of strings ends up here. `current` is an index into `items` and is
    // written when the user picks an entry.
    bool Combo(UIText label, int* current, const char* const* items, int count, int heightInItems) override;
    bool ListBox(UIText label, int* current, const std::vector<std::string>& items, int heightInItems) override;
    // `selected` comes in by value and only sets the highlight. The caller has to update its own
    // selection when this returns true, unlike `Checkbox`, which writes through its pointer.
    bool Selectable(UIText label, bool selected, ImGuiSelectableFlags flags, const ImVec2& size) override
    {
        return ImGui::Selectable(NonEmpty(label), selected, flags, size);
    }
    // Opens no tree level, so no `TreePop` follows, whereas a `TreeNode` that returns true needs
    // one.
    bool CollapsingHeader(UIText label, ImGuiTreeNodeFlags flags) override
    {
        return ImGui::CollapsingHeader(NonEmpty(label), flags);
    }
    bool TreeNode(UIText label) override { return ImGui::TreeNode(NonEmpty(label)); }
    bool TreeNodeEx(UIText label, ImGuiTreeNodeFlags flags) override
    {
        return ImGui::TreeNodeEx(NonEmpty(label), flags);
    }
    void TreePop() override { ImGui::TreePop(); }

    // Like the other item queries, this is about the item submitted last, so it belongs right
    // after the widget; even a `Text` in between changes the answer.
    bool IsItemHovered(ImGuiHoveredFlags flags) override { return ImGui::IsItemHovered(flags); }
    bool IsItemHoveredSimple() override { return ImGui::IsItemHovered(); }
    bool IsItemActive() override { return ImGui::IsItemActive(); }
    // True on the press, while `Button` by default reports on release over the same item.
    bool IsItemClicked(ImGuiMouseButton button) override { return ImGui::IsItemClicked(button); }
    bool IsItemDeactivated() override { return ImGui::IsItemDeactivated(); }
    bool IsAnyItemActive() override { return ImGui::IsAnyItemActive(); }
    bool IsAnyItemHovered() override { return ImGui::IsAnyItemHovered(); }
    ImVec2 GetItemRectMin() override { return ImGui::GetItemRectMin(); }
    ImVec2 GetItemRectMax() override { return ImGui::GetItemRectMax(); }
    ImVec2 GetItemRectSize() override { return ImGui::GetItemRectSize(); }
    void SetItemAllowOverlap() override { ImGui::SetItemAllowOverlap(); }
    void SetItemDefaultFocus() override { ImGui::SetItemDefaultFocus(); }
    void SetKeyboardFocusHere(int offset) override { ImGui::SetKeyboardFocusHere(offset); }

    bool IsKeyDown(UIKey key) override;
    bool IsKeyPressed(UIKey key, bool repeat) override;
    bool IsMouseDown(ImGuiMouseButton button) override { return ImGui::IsMouseDown(button); }
    bool IsMouseClicked(ImGuiMouseButton button, bool repeat) override { return ImGui::IsMouseClicked(button, repeat); }
    bool IsMouseDoubleClicked(ImGuiMouseButton button) override { return ImGui::IsMouseDoubleClicked(button); }
    bool IsMouseReleased(ImGuiMouseButton button) override { return ImGui::IsMouseReleased(button); }
    bool IsMouseDragging(ImGuiMouseButton button, float threshold) override
    {
        return ImGui::IsMouseDragging(button, threshold);
    }
    // With `clip`, the rectangle is first cut to the current window's visible area, so parts
    // scrolled out of view do not count.
    bool IsMouseHoveringRect(const ImVec2& min, const ImVec2& max, bool clip) override
    {
        return ImGui::IsMouseHoveringRect(min, max, clip);
    }
    ImVec2 GetMousePos() override { return ImGui::GetMousePos(); }
    ImVec2 GetMouseDragDelta(ImGuiMouseButton button, float threshold) override
    {
        return ImGui::GetMouseDragDelta(button, threshold);
    }
    // Restarts the measurement at the present position. Without it, a caller that adds the delta
    // every frame counts movement twice: two moves of 5 pixels read as 5 and then 10, adding up to
    // 15.
    void ResetMouseDragDelta(ImGuiMouseButton button) override { ImGui::ResetMouseDragDelta(button); }
    void SetMouseCursor(ImGuiMouseCursor cursor) override { ImGui::SetMouseCursor(cursor); }

    // Draws with the current window and is clipped to it, while the background list lies behind
    // all windows and the foreground list over them. All three take screen coordinates.
    ImDrawList* GetWindowDrawList() override { return ImGui::GetWindowDrawList(); }
    ImDrawList* GetBackgroundDrawList() override { return ImGui::GetBackgroundDrawList(); }
    ImDrawList* GetForegroundDrawList() override { return ImGui::GetForegroundDrawList(); }
    void BringWindowToFront() override;
    // The 0 before `thickness` is the corner flags; with it, a positive `rounding` applies to all
    // four corners.
    void DrawRect(const ImVec2& min, const ImVec2& max, ImU32 color, float rounding, float thickness) override
    {
        GetWindowDrawList()->AddRect(min, max, color, rounding, 0, thickness);
    }
    // Also multiplies by the style's alpha, so `PushAlpha` affects it; `ColorConvertFloat4ToU32`
    // does not. At a style alpha of 0.5, an opaque colour comes out with alpha 128 here and 255
    // there.
    ImU32 GetColorU32(const ImVec4& color) override { return ImGui::GetColorU32(color); }
    ImVec4 ColorConvertU32ToFloat4(ImU32 color) override { return ImGui::ColorConvertU32ToFloat4(color); }
    ImU32 ColorConvertFloat4ToU32(const ImVec4& color) override { return ImGui::ColorConvertFloat4ToU32(color); }

private:
    /// Users write labels, and Dear ImGui asserts on an empty one.
    static const char* NonEmpty(const char* label) { return *label ? label : "##"; }

    /// Whether a text field has the keyboard, or had it in the last frame and no other item has taken it since.
    static bool IsTextFieldTypedIn();
    /// Takes back the second press of a double click that lands on another item than the first press did: that item
    /// has most likely just moved under the pointer, because the first click changed the layout.
    void HoldBackSecondClicksOnNewItems();
    /// Notes the item under the pointer at each single press, for `HoldBackSecondClicksOnNewItems`, and lets go of an
    /// item that the second press of a double click made active although the first press was on another.
    void NoteFirstClicks();

    // The inline forwards do not consult this pointer, so this context has to be the current one
    // when they run.
    ImGuiContext* m_context = nullptr;
    std::unique_ptr<UIWindowBackend> m_backend; ///< Null when headless.
    float m_fontPixels = 0.0f;
    // The empty braces zero every entry, so before its first press a button reads as having had no
    // item under it.
    std::array<ImGuiID, ImGuiMouseButton_COUNT> m_firstClickItem{}; ///< By button; 0 where no item was under it.
};
