/*
 * Adapts strings, packed colours and string lists to the virtual editors over raw buffers, floats
 * and pointer arrays, so that an implementation supplies only the raw forms. Each adapter converts
 * its value, calls the virtual editor and, for text and packed colours, writes back only when that
 * returns true.
 */
#include "ui/IUIContext.h"

#include <algorithm>

ImFont* ui_Font = nullptr;
std::uint64_t ui_FontBuild = 0;

namespace
{

/// Runs an editor on a copy of `text`. A text that is already too long for `capacity` is never cut.
template <typename Editor>
bool EditText(std::string& text, size_t capacity, Editor editor)
{
    std::string buffer = text;
    // Pads with zeros and leaves room for the terminator: at capacity 8, a text of 10 characters
    // gets 11 bytes.
    buffer.resize(std::max(capacity, text.size() + 1));
    if (!editor(buffer.data(), buffer.size()))
        return false;
    // Going through `c_str()` stops at the first terminator; assigning `buffer` itself would carry
    // the padding into `text`.
    text = buffer.c_str();
    return true;
}

} // namespace

bool IUIContext::InputText(UIText label, std::string& text, size_t capacity, ImGuiInputTextFlags flags)
{
    return EditText(text, capacity, [&](char* buffer, size_t size) { return InputText(label, buffer, size, flags); });
}

bool IUIContext::InputTextMultiline(UIText label, std::string& text, size_t capacity, const ImVec2& boxSize,
                                    ImGuiInputTextFlags flags)
{
    return EditText(text, capacity,
                    [&](char* buffer, size_t size) { return InputTextMultiline(label, buffer, size, boxSize, flags); });
}

bool IUIContext::ColorEdit4(UIText label, ImU32& packedColor, ImGuiColorEditFlags flags)
{
    ImVec4 color = ColorConvertU32ToFloat4(packedColor);
    if (!ColorEdit4(label, color, flags))
        return false;
    packedColor = ColorConvertFloat4ToU32(color);
    return true;
}

bool IUIContext::ColorEdit4(UIText label, ImVec4& color, ImGuiColorEditFlags flags)
{
    // Relies on `ImVec4` holding x, y, z and w as consecutive floats.
    return ColorEdit4(label, &color.x, flags);
}

bool IUIContext::Combo(UIText label, int* current, const std::vector<std::string>& items, int heightInItems)
{
    // These pointers borrow from `items` and serve only for this call.
    std::vector<const char*> texts(items.size());
    std::ranges::transform(items, texts.begin(), [](const std::string& item) { return item.c_str(); });
    return Combo(label, current, texts.data(), static_cast<int>(texts.size()), heightInItems);
}
