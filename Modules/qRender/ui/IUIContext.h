#pragma once

#include "ui/qUIKeys.h"
#include "ui/qUIMath.h"

#include <imgui.h>

#include <cstdint>
#include <string>
#include <vector>

/// A text argument: takes a C string or a `std::string` without copying it. Not for keeping.
class UIText
{
public:
    UIText(const char* text) : m_text(text) {}
    UIText(const std::string& text) : m_text(text.c_str()) {}

    const char* c_str() const { return m_text; }
    operator const char*() const { return m_text; }

private:
    const char* m_text;
};

/// Everything the editor draws with. An operation named like a Dear ImGui function behaves like it.
class QRENDER_API IUIContext
{
public:
    virtual ~IUIContext() = default;

    // Life cycle
    /// Once, before any other operation. Without a window the context still works, and nothing is rendered.
    virtual void Create() = 0;
    /// Once, at the end. Safe in the middle of a frame, and without `Create`.
    virtual void Destroy() = 0;
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    /// Renders the last ended frame into the window; `EndFrame` already does.
    virtual void DrawUI() = 0;

    // Display, time and fonts
    virtual ImGuiIO& GetIO() = 0;
    virtual ImGuiStyle& GetStyle() = 0;
    virtual ImVec2 GetScreenSize() = 0;
    virtual void gl_GetWindowSize(int* width, int* height) = 0;
    virtual void gl_GetWindowScale(float* x, float* y) = 0;
    virtual float GetDeltaTime() = 0;
    virtual double GetTime() = 0;
    virtual float& GetFontGlobalScale() = 0;
    /// Rebuilds the font, between frames only. Earlier `ImFont` pointers die; `ui_Font` follows.
    virtual void ReloadFontWithScale(float scale) = 0;
    /// Null when no font has that index.
    virtual ImFont* GetFont(int index = 0) = 0;
    virtual ImVec2 CalcTextSize(UIText text, bool hideAfterDoubleHash = false, float wrapWidth = -1.0f) = 0;

    // Windows
    /// `End` follows whatever this returns.
    virtual bool Begin(UIText name, bool* open = nullptr, ImGuiWindowFlags flags = 0) = 0;
    /// Does nothing when no `Begin` is open.
    virtual void End() = 0;
    /// `EndWindow` follows only when this returns true.
    virtual bool BeginWindow(UIText name, ImGuiWindowFlags flags = 0) = 0;
    virtual void EndWindow() = 0;
    virtual bool BeginChild(UIText id, const ImVec2& size = {}, bool border = false, ImGuiWindowFlags flags = 0) = 0;
    virtual void EndChild() = 0;
    virtual void SetNextWindowPos(const ImVec2& position, ImGuiCond condition = 0, const ImVec2& pivot = {}) = 0;
    virtual void SetNextWindowSize(const ImVec2& size, ImGuiCond condition = 0) = 0;
    virtual void SetNextWindowSizeConstraints(const ImVec2& min, const ImVec2& max) = 0;
    virtual void SetNextWindowBgAlpha(float alpha) = 0;
    virtual ImVec2 GetWindowPos() = 0;
    virtual ImVec2 GetWindowSize() = 0;
    virtual ImVec2 GetCurrentWindowPos() = 0;
    virtual ImVec2 GetCurrentWindowSize() = 0;
    /// False, with `min` and `max` untouched, when no window of that name has been drawn.
    virtual bool GetWindowScreenRect(UIText name, ImVec2& min, ImVec2& max) = 0;
    virtual bool IsWindowFocused(ImGuiFocusedFlags flags = 0) = 0;
    virtual bool IsWindowHovered(ImGuiHoveredFlags flags = 0) = 0;
    virtual bool IsWindowHoveredSimple() = 0;
    virtual float GetScrollY() = 0;
    virtual float GetScrollMaxY() = 0;
    virtual void SetScrollHereY(float ratio = 0.5f) = 0;

    // Popups, menus and tooltips
    virtual void OpenPopup(UIText id, ImGuiPopupFlags flags = 0) = 0;
    virtual bool IsPopupOpen(UIText id, ImGuiPopupFlags flags = 0) = 0;
    virtual bool BeginPopup(UIText id, ImGuiWindowFlags flags = 0) = 0;
    /// A popup that takes every input until it is closed, titled by its id. `EndPopup` follows only when it is open.
    virtual bool BeginPopupModal(UIText id, ImGuiWindowFlags flags = 0) = 0;
    virtual void EndPopup() = 0;
    virtual void CloseCurrentPopup() = 0;
    virtual bool BeginMenu(UIText label, bool enabled = true) = 0;
    virtual void EndMenu() = 0;
    virtual bool MenuItem(UIText label, UIText shortcut = nullptr, bool selected = false, bool enabled = true) = 0;
    virtual void BeginTooltip() = 0;
    virtual void EndTooltip() = 0;
    virtual void SetTooltip(UIText text) = 0;

    // Layout
    virtual void Separator() = 0;
    virtual void SeparatorText(UIText text) = 0;
    virtual void SameLine(float offset = 0.0f, float spacing = -1.0f) = 0;
    virtual void NewLine() = 0;
    virtual void Spacing() = 0;
    virtual void Dummy(const ImVec2& size) = 0;
    virtual void AlignTextToFramePadding() = 0;
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
    virtual void Columns(int count = 1, UIText id = nullptr, bool border = true) = 0;
    virtual void NextColumn() = 0;
    virtual float GetColumnWidth(int column = -1) = 0;
    virtual void SetColumnWidth(int column, float width) = 0;
    virtual ImVec2 GetCursorPos() = 0;
    virtual float GetCursorPosX() = 0;
    virtual float GetCursorPosY() = 0;
    virtual ImVec2 GetCursorScreenPos() = 0;
    virtual void SetCursorPos(const ImVec2& position) = 0;
    virtual void SetCursorPosX(float x) = 0;
    virtual void SetCursorPosY(float y) = 0;
    virtual void SetCursorScreenPos(const ImVec2& position) = 0;
    virtual ImVec2 GetContentRegionAvail() = 0;
    virtual float GetTextLineHeightWithSpacing() = 0;
    virtual float GetFrameHeight() = 0;
    virtual float GetFrameHeightWithSpacing() = 0;
    virtual void SetNextItemWidth(float width) = 0;

    // Stacks; qUIScopes.h pops them for you
    virtual void PushID(UIText id) = 0;
    virtual void PushID(int id) = 0;
    virtual void PopID() = 0;
    virtual void PushFont(ImFont* font) = 0;
    virtual void PopFont() = 0;
    virtual void PushStyleColor(ImGuiCol index, ImU32 color) = 0;
    virtual void PushStyleColor(ImGuiCol index, const ImVec4& color) = 0;
    virtual void PopStyleColor(int count = 1) = 0;
    virtual void PushStyleVar(ImGuiStyleVar index, float value) = 0;
    virtual void PushStyleVar(ImGuiStyleVar index, const ImVec2& value) = 0;
    virtual void PopStyleVar(int count = 1) = 0;
    /// Multiplies the alpha of what is drawn until `PopAlpha`.
    virtual void PushAlpha(float alpha) = 0;
    virtual void PopAlpha() = 0;
    virtual void PushItemWidth(float width) = 0;
    virtual void PopItemWidth() = 0;
    virtual void PushTextWrapPos(float x = 0.0f) = 0;
    virtual void PopTextWrapPos() = 0;

    // Widget state, kept by the current window under `key` in the current id scope, so that each widget has its own
    // and it lives as long as the window. What was never kept reads as `initial`.
    virtual int KeptInt(UIText key, int initial) = 0;
    virtual void KeepInt(UIText key, int value) = 0;
    virtual float KeptFloat(UIText key, float initial) = 0;
    virtual void KeepFloat(UIText key, float value) = 0;

    // Text, shown as it is: never a format
    virtual void Text(UIText text) = 0;
    virtual void TextUnformatted(UIText text) = 0;
    virtual void TextColored(const ImVec4& color, UIText text) = 0;
    virtual void TextWrapped(UIText text) = 0;

    // Buttons and images
    virtual bool Button(UIText label, const ImVec2& size = {}) = 0;
    /// A size of zero on an axis, which Dear ImGui refuses, is taken as one pixel.
    virtual bool InvisibleButton(UIText id, const ImVec2& size, ImGuiButtonFlags flags = 0) = 0;
    virtual bool Checkbox(UIText label, bool* value) = 0;
    virtual void ProgressBar(float fraction, const ImVec2& size = {-FLT_MIN, 0}, UIText overlay = nullptr) = 0;
    virtual void Image(ImTextureID texture, const ImVec2& size, const ImVec2& uv0 = {0, 0}, const ImVec2& uv1 = {1, 1},
                       const ImVec4& tint = {1, 1, 1, 1}, const ImVec4& border = {}) = 0;
    virtual bool ImageButton(UIText id, ImTextureID texture, const ImVec2& size, const ImVec2& uv0 = {0, 0},
                             const ImVec2& uv1 = {1, 1}, const ImVec4& background = {},
                             const ImVec4& tint = {1, 1, 1, 1}) = 0;
    /// An image button that its texture identifies. A negative padding means the style's.
    virtual bool ImageButtonAlpha(ImTextureID texture, const ImVec2& size, const ImVec2& uv0 = {0, 0},
                                  const ImVec2& uv1 = {1, 1}, int framePadding = -1, const ImVec4& background = {},
                                  const ImVec4& tint = {1, 1, 1, 1}) = 0;

    // Value editors
    virtual bool InputText(UIText label, char* buffer, size_t size, ImGuiInputTextFlags flags = 0,
                           ImGuiInputTextCallback callback = nullptr, void* userData = nullptr) = 0;
    virtual bool InputTextWithHint(UIText label, UIText hint, char* buffer, size_t size, ImGuiInputTextFlags flags = 0,
                                   ImGuiInputTextCallback callback = nullptr, void* userData = nullptr) = 0;
    virtual bool InputTextMultiline(UIText label, char* buffer, size_t size, const ImVec2& boxSize = {},
                                    ImGuiInputTextFlags flags = 0) = 0;
    virtual bool InputInt(UIText label, int* value, int step = 1, int fastStep = 100,
                          ImGuiInputTextFlags flags = 0) = 0;
    virtual bool InputFloat(UIText label, float* value, float step = 0.0f, float fastStep = 0.0f,
                            const char* format = "%.3f", ImGuiInputTextFlags flags = 0) = 0;
    virtual bool InputFloat2(UIText label, float* values, const char* format = "%.3f",
                             ImGuiInputTextFlags flags = 0) = 0;
    virtual bool InputFloat3(UIText label, float* values, const char* format = "%.3f",
                             ImGuiInputTextFlags flags = 0) = 0;
    virtual bool DragFloat(UIText label, float* value, float speed = 1.0f, float min = 0.0f, float max = 0.0f,
                           const char* format = "%.3f", ImGuiSliderFlags flags = 0) = 0;
    virtual bool DragFloat2(UIText label, float* values, float speed = 1.0f, float min = 0.0f, float max = 0.0f,
                            const char* format = "%.3f", ImGuiSliderFlags flags = 0) = 0;
    virtual bool DragFloat3(UIText label, float* values, float speed = 1.0f, float min = 0.0f, float max = 0.0f,
                            const char* format = "%.3f", ImGuiSliderFlags flags = 0) = 0;
    /// Both sliders narrow a range that is too wide for Dear ImGui.
    virtual bool SliderInt(UIText label, int* value, int min, int max, const char* format = "%d",
                           ImGuiSliderFlags flags = 0) = 0;
    virtual bool SliderFloat(UIText label, float* value, float min, float max, const char* format = "%.3f",
                             ImGuiSliderFlags flags = 0) = 0;
    virtual bool ColorEdit4(UIText label, float* color, ImGuiColorEditFlags flags = 0) = 0;

    // Lists and trees
    virtual bool BeginCombo(UIText label, UIText preview, ImGuiComboFlags flags = 0) = 0;
    virtual void EndCombo() = 0;
    virtual bool Combo(UIText label, int* current, const char* const* items, int count, int heightInItems = -1) = 0;
    virtual bool ListBox(UIText label, int* current, const std::vector<std::string>& items, int heightInItems = -1) = 0;
    virtual bool Selectable(UIText label, bool selected = false, ImGuiSelectableFlags flags = 0,
                            const ImVec2& size = {}) = 0;
    virtual bool CollapsingHeader(UIText label, ImGuiTreeNodeFlags flags = 0) = 0;
    virtual bool TreeNode(UIText label) = 0;
    virtual bool TreeNodeEx(UIText label, ImGuiTreeNodeFlags flags = 0) = 0;
    virtual void TreePop() = 0;

    // The last item
    virtual bool IsItemHovered(ImGuiHoveredFlags flags = 0) = 0;
    virtual bool IsItemHoveredSimple() = 0;
    virtual bool IsItemActive() = 0;
    virtual bool IsItemClicked(ImGuiMouseButton button = 0) = 0;
    virtual bool IsItemDeactivated() = 0;
    virtual bool IsAnyItemActive() = 0;
    virtual bool IsAnyItemHovered() = 0;
    virtual ImVec2 GetItemRectMin() = 0;
    virtual ImVec2 GetItemRectMax() = 0;
    virtual ImVec2 GetItemRectSize() = 0;
    virtual void SetItemAllowOverlap() = 0;
    virtual void SetItemDefaultFocus() = 0;
    virtual void SetKeyboardFocusHere(int offset = 0) = 0;

    // Keyboard and mouse (button 0 is left, 1 right, 2 middle)
    /// Use this in place of `ImGuiIO::KeysDown`. A key tapped between two frames is down for one frame.
    virtual bool IsKeyDown(UIKey key) = 0;
    virtual bool IsKeyPressed(UIKey key, bool repeat = true) = 0;
    virtual bool IsMouseDown(ImGuiMouseButton button) = 0;
    virtual bool IsMouseClicked(ImGuiMouseButton button, bool repeat = false) = 0;
    virtual bool IsMouseDoubleClicked(ImGuiMouseButton button) = 0;
    virtual bool IsMouseReleased(ImGuiMouseButton button) = 0;
    virtual bool IsMouseDragging(ImGuiMouseButton button, float threshold = -1.0f) = 0;
    virtual bool IsMouseHoveringRect(const ImVec2& min, const ImVec2& max, bool clip = true) = 0;
    virtual ImVec2 GetMousePos() = 0;
    virtual ImVec2 GetMouseDragDelta(ImGuiMouseButton button = 0, float threshold = -1.0f) = 0;
    virtual void ResetMouseDragDelta(ImGuiMouseButton button = 0) = 0;
    virtual void SetMouseCursor(ImGuiMouseCursor cursor) = 0;

    // Drawing and colours
    virtual ImDrawList* GetWindowDrawList() = 0;
    virtual ImDrawList* GetBackgroundDrawList() = 0;
    virtual ImDrawList* GetForegroundDrawList() = 0;
    /// Puts the current window over every other, without giving it the focus.
    virtual void BringWindowToFront() = 0;
    /// An outline on the current window's draw list.
    virtual void DrawRect(const ImVec2& min, const ImVec2& max, ImU32 color, float rounding = 0.0f,
                          float thickness = 1.0f) = 0;
    virtual ImU32 GetColorU32(const ImVec4& color) = 0;
    /// The two conversions also work before `Create`.
    virtual ImVec4 ColorConvertU32ToFloat4(ImU32 color) = 0;
    virtual ImU32 ColorConvertFloat4ToU32(const ImVec4& color) = 0;

    // The same editors over the types that callers keep.

    /// `capacity` is the size of the edit buffer, terminator included. `text` changes only when the editor returns
    /// true: on every edit or, with `ImGuiInputTextFlags_EnterReturnsTrue`, on Enter.
    bool InputText(UIText label, std::string& text, size_t capacity, ImGuiInputTextFlags flags = 0);
    bool InputTextMultiline(UIText label, std::string& text, size_t capacity, const ImVec2& boxSize = {},
                            ImGuiInputTextFlags flags = 0);
    bool ColorEdit4(UIText label, ImU32& packedColor, ImGuiColorEditFlags flags = 0);
    bool ColorEdit4(UIText label, ImVec4& color, ImGuiColorEditFlags flags = 0);
    bool Combo(UIText label, int* current, const std::vector<std::string>& items, int heightInItems = -1);
};

/// The UI font; null while no context exists.
extern QRENDER_API ImFont* ui_Font;

/// Counts the builds of `ui_Font`. What was measured in one font holds only while this stays the same, since a rebuilt
/// font can come back at the address of the one it replaces.
extern QRENDER_API std::uint64_t ui_FontBuild;
