/*
 * Wraps the default UI context so that drawing code runs unchanged while a test learns what it
 * drew and where. An override passes its arguments to the base class and hands the base's result
 * back, so recording does not alter what the caller sees. Plain widgets are recorded with their
 * whole rectangle, value fields without the label beside them, and texts by content alone. Both
 * lists grow during a frame and are emptied when the next one begins, so read them between frames.
 */
#pragma once

#include "ui/DefaultUIContext.h"

#include <string>
#include <vector>

// A rectangle in Dear ImGui's screen coordinates, where y grows downward: `min` is the upper left
// corner and `max` the lower right.
struct UIRect
{
    ImVec2 min, max;

    // From {10, 20} to {30, 60} this gives {20, 40}, the point to aim a click at.
    ImVec2 Center() const { return (min + max) * 0.5f; }
    ImVec2 Size() const { return max - min; }
};

/// The real UI context, which also notes where each labelled item of the current frame went and what texts it shows.
class RecordingUIContext : public DefaultUIContext
{
    using Base = DefaultUIContext;

public:
    // One drawn widget or window. It owns its label, so a copy stays valid after the lists are
    // emptied.
    struct Item
    {
        // The label as the drawing code gave it, with any "##" suffix, which Dear ImGui does not
        // display.
        std::string label;
        // Where the item was laid out, not cut to what its window shows: in a scrolled window it
        // may lie partly or wholly out of sight.
        UIRect rect;
        ImGuiID window = 0; ///< The window that scrolls the item; 0 for a window itself.
    };

    // In the order of drawing. Equal labels are kept as separate entries, so a position among them
    // has a meaning.
    std::vector<Item> items;
    // In the order of drawing, repeats included, and without a position.
    std::vector<std::string> texts;

    void BeginFrame() override;
    bool Begin(UIText name, bool* open, ImGuiWindowFlags flags) override;
    // Noted whether or not the menu is open; the entries inside it appear only in frames that draw
    // them.
    bool BeginMenu(UIText label, bool enabled) override;
    bool BeginCombo(UIText label, UIText preview, ImGuiComboFlags flags) override;

    bool MenuItem(UIText label, UIText shortcut, bool selected, bool enabled) override
    {
        // The base call is an argument, so it has finished before `NoteItem` starts. That order
        // matters: `NoteItem` asks Dear ImGui for the last item, which must be this one.
        return NoteItem(label, Base::MenuItem(label, shortcut, selected, enabled));
    }
    bool Button(UIText label, const ImVec2& size) override { return NoteItem(label, Base::Button(label, size)); }
    // Such a button shows no text, so its id serves as the label to look it up by.
    bool InvisibleButton(UIText id, const ImVec2& size, ImGuiButtonFlags flags) override
    {
        return NoteItem(id, Base::InvisibleButton(id, size, flags));
    }
    bool Checkbox(UIText label, bool* value) override { return NoteItem(label, Base::Checkbox(label, value)); }
    bool ImageButton(UIText id, ImTextureID texture, const ImVec2& size, const ImVec2& uv0, const ImVec2& uv1,
                     const ImVec4& background, const ImVec4& tint) override
    {
        return NoteItem(id, Base::ImageButton(id, texture, size, uv0, uv1, background, tint));
    }
    bool Selectable(UIText label, bool selected, ImGuiSelectableFlags flags, const ImVec2& size) override
    {
        return NoteItem(label, Base::Selectable(label, selected, flags, size));
    }
    bool CollapsingHeader(UIText label, ImGuiTreeNodeFlags flags) override
    {
        return NoteItem(label, Base::CollapsingHeader(label, flags));
    }
    // The rectangle is that of the node's own row; children are noted by their own calls, when the
    // caller draws them.
    bool TreeNode(UIText label) override { return NoteItem(label, Base::TreeNode(label)); }
    bool TreeNodeEx(UIText label, ImGuiTreeNodeFlags flags) override
    {
        return NoteItem(label, Base::TreeNodeEx(label, flags));
    }

    // From here on the widgets put their label to the right of the box, hence `NoteField`: the
    // centre of the noted rectangle then falls on the box, not on the label.
    bool InputText(UIText label, char* buffer, size_t size, ImGuiInputTextFlags flags, ImGuiInputTextCallback callback,
                   void* userData) override
    {
        return NoteField(label, Base::InputText(label, buffer, size, flags, callback, userData));
    }
    bool InputTextWithHint(UIText label, UIText hint, char* buffer, size_t size, ImGuiInputTextFlags flags,
                           ImGuiInputTextCallback callback, void* userData) override
    {
        return NoteField(label, Base::InputTextWithHint(label, hint, buffer, size, flags, callback, userData));
    }
    bool InputTextMultiline(UIText label, char* buffer, size_t size, const ImVec2& boxSize,
                            ImGuiInputTextFlags flags) override
    {
        return NoteField(label, Base::InputTextMultiline(label, buffer, size, boxSize, flags));
    }
    bool InputInt(UIText label, int* value, int step, int fastStep, ImGuiInputTextFlags flags) override
    {
        return NoteField(label, Base::InputInt(label, value, step, fastStep, flags));
    }
    bool InputFloat(UIText label, float* value, float step, float fastStep, const char* format,
                    ImGuiInputTextFlags flags) override
    {
        return NoteField(label, Base::InputFloat(label, value, step, fastStep, format, flags));
    }
    // The boxes of a row form one group in Dear ImGui, so there is a single entry that spans them
    // all. The centre of two boxes falls near the gap between them; aim near the left edge to
    // reach the first.
    bool InputFloat2(UIText label, float* values, const char* format, ImGuiInputTextFlags flags) override
    {
        return NoteField(label, Base::InputFloat2(label, values, format, flags));
    }
    bool InputFloat3(UIText label, float* values, const char* format, ImGuiInputTextFlags flags) override
    {
        return NoteField(label, Base::InputFloat3(label, values, format, flags));
    }
    bool DragFloat(UIText label, float* value, float speed, float min, float max, const char* format,
                   ImGuiSliderFlags flags) override
    {
        return NoteField(label, Base::DragFloat(label, value, speed, min, max, format, flags));
    }
    bool DragFloat2(UIText label, float* values, float speed, float min, float max, const char* format,
                    ImGuiSliderFlags flags) override
    {
        return NoteField(label, Base::DragFloat2(label, values, speed, min, max, format, flags));
    }
    bool DragFloat3(UIText label, float* values, float speed, float min, float max, const char* format,
                    ImGuiSliderFlags flags) override
    {
        return NoteField(label, Base::DragFloat3(label, values, speed, min, max, format, flags));
    }
    bool SliderInt(UIText label, int* value, int min, int max, const char* format, ImGuiSliderFlags flags) override
    {
        return NoteField(label, Base::SliderInt(label, value, min, max, format, flags));
    }
    bool SliderFloat(UIText label, float* value, float min, float max, const char* format,
                     ImGuiSliderFlags flags) override
    {
        return NoteField(label, Base::SliderFloat(label, value, min, max, format, flags));
    }
    bool ColorEdit4(UIText label, float* color, ImGuiColorEditFlags flags) override
    {
        return NoteField(label, Base::ColorEdit4(label, color, flags));
    }
    bool ListBox(UIText label, int* current, const std::vector<std::string>& items, int heightInItems) override
    {
        return NoteField(label, Base::ListBox(label, current, items, heightInItems));
    }

    // The base call comes first and has closed the tooltip's window again by the time `NoteText`
    // checks whether the current window draws.
    void SetTooltip(UIText text) override
    {
        Base::SetTooltip(text);
        NoteText(text);
    }
    void SeparatorText(UIText text) override
    {
        Base::SeparatorText(text);
        NoteText(text);
    }
    void Text(UIText text) override
    {
        Base::Text(text);
        NoteText(text);
    }
    void TextColored(const ImVec4& color, UIText text) override
    {
        Base::TextColored(color, text);
        NoteText(text);
    }
    void TextWrapped(UIText text) override
    {
        Base::TextWrapped(text);
        NoteText(text);
    }

private:
    // Each notes the item that was just drawn, and passes its result on.
    bool NoteItem(UIText label, bool result);
    // Like `NoteItem`, but takes the visible label and the spacing before it off the right side of
    // the rectangle.
    bool NoteField(UIText label, bool result);
    // Does nothing in a collapsed or hidden window, so the list holds no text that the window
    // skipped.
    void NoteText(UIText text);
};
