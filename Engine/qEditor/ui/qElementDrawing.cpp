#include "ui/qElementDrawing.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qTextureBridge.h"

namespace
{

constexpr float kMinElementSize = 20.0f;
constexpr ImU32 kOutlineColor = 0xFF00D7FF;
constexpr float kOutlineRounding = 2.0f;
constexpr float kOutlineThickness = 2.0f;

ImVec2 AtLeastMinSize(const ImVec2& size)
{
    return {Limited(size.x, kMinElementSize, kMaxPixels), Limited(size.y, kMinElementSize, kMaxPixels)};
}

void EditWithMouse(IUIContext& ui, UIElement& element, const ImVec2& scale, const SelectCallback& onSelect)
{
    const ImGuiIO& io = ui.GetIO();
    const bool hovered = ui.IsItemHovered();

    if (hovered && onSelect && (ui.IsMouseClicked(ImGuiMouseButton_Left) || ui.IsMouseClicked(ImGuiMouseButton_Right)))
        onSelect(element.id);
    if (ui.IsItemActive() && ui.IsMouseDragging(ImGuiMouseButton_Left))
        element.position += io.MouseDelta / scale;
    if (hovered && io.MouseDown[ImGuiMouseButton_Right])
        element.size = AtLeastMinSize(element.size + io.MouseDelta / scale);
}

} // namespace

ScreenRect PlaceElement(const UIElement& element, const ImVec2& scale, const ImVec2& origin)
{
    const ScreenRect rect{origin + Offset(element.position * scale), Length(element.size * scale)};
    g_UIContext->SetCursorScreenPos(rect.pos);
    return rect;
}

StyleScope& PushFrameMetrics(StyleScope& style, float alpha, float rounding, const ImVec2& padding)
{
    return style.Var(ImGuiStyleVar_Alpha, Fraction(alpha))
        .Var(ImGuiStyleVar_FrameRounding, Length(rounding))
        .Var(ImGuiStyleVar_FramePadding, Length(padding));
}

void* FindUITexture(const std::string& name)
{
    const auto found = SRV_TEXTURE::loadedTextures.find(name);
    return found == SRV_TEXTURE::loadedTextures.end() ? nullptr : found->second;
}

void AddDesignHandle(const ScreenRect& rect)
{
    if (!*Var::uiEditorMode)
        return;
    IUIContext& ui = *g_UIContext;
    ui.SetCursorScreenPos(rect.pos);
    ui.InvisibleButton("##DesignHandle", AtLeastMinSize(rect.size));
    // A picture is often the backdrop of other elements, which must stay within reach.
    ui.SetItemAllowOverlap();
}

void HandleEditorInteraction(UIElement& element, const ImVec2& scale, const ImVec2& screenPos, const ImVec2& screenSize,
                             const SelectCallback& onSelect)
{
    IUIContext& ui = *g_UIContext;
    if (*Var::uiEditorMode)
        EditWithMouse(ui, element, scale, onSelect);
    if (element.selected)
        ui.DrawRect(screenPos, screenPos + screenSize, kOutlineColor, kOutlineRounding, kOutlineThickness);
}
