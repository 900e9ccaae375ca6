/*
 * Places elements on the screen and lets a designer select, move and resize them with the mouse.
 * `PlaceElement` comes first in an element's `Draw` and `HandleEditorInteraction` last; only in
 * design mode does the latter go on to `EditWithMouse`. Which element takes the pointer is settled
 * from the places noted in the previous frame, because elements drawn later in this one are not
 * known yet. The places and the grabbed element live in `g_designer.pointer`, which every element
 * shares.
 */
#include "ui/qElementDrawing.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qTextureBridge.h"
#include "ui/qDesignerState.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

constexpr float kMinElementSize = 20.0f;
constexpr ImU32 kOutlineColor = 0xFF00D7FF;
constexpr float kOutlineRounding = 2.0f;
constexpr float kOutlineThickness = 2.0f;

// Used for unscaled sizes and for screen pixels alike. A width of 5 becomes 20, and so does
// not-a-number.
ImVec2 AtLeastMinSize(const ImVec2& size)
{
    return {Limited(size.x, kMinElementSize, kMaxPixels), Limited(size.y, kMinElementSize, kMaxPixels)};
}

bool Contains(const DesignPointer::Place& place, const ImVec2& point)
{
    return point.x >= place.min.x && point.y >= place.min.y && point.x < place.max.x && point.y < place.max.y;
}

// The first call in a frame sees a new time and turns the lists of places over. Later calls in
// that frame must return early, or they would drop places already noted.
void FollowFrames(IUIContext& ui)
{
    DesignPointer& pointer = g_designer.pointer;
    if (ui.GetTime() == pointer.frameTime)
        return;
    pointer.frameTime = ui.GetTime();
    pointer.lastFrame = std::exchange(pointer.thisFrame, {});
    // Kept through the frame of the release, for the element that acts on it.
    if (!ui.IsMouseDown(ImGuiMouseButton_Left) && !ui.IsMouseReleased(ImGuiMouseButton_Left))
        pointer.grabbed = nullptr;
}

/// Notes where the element lies, and whether it takes the pointer now.
bool TakesPointer(IUIContext& ui, const UIElement& element, const ImVec2& min, const ImVec2& max)
{
    FollowFrames(ui);
    DesignPointer& pointer = g_designer.pointer;
    const DesignPointer::Place here{&element, ui.GetWindowPos(), min, max};
    // Noted before any early return, so that the next frame's search finds this element wherever
    // the mouse is by then.
    pointer.thisFrame.push_back(here);

    const ImVec2 mouse = ui.GetMousePos();
    // Without the second flag, a control that holds the mouse would make its own window count as
    // not hovered, and the press or resize would be lost.
    constexpr ImGuiHoveredFlags kOverWindow =
        ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem;
    if (!Contains(here, mouse) || !ui.IsWindowHovered(kOverWindow))
        return false;
    // Searched from the back, so the element drawn last wins. Windows are told apart by their
    // position.
    const auto top = std::find_if(pointer.lastFrame.rbegin(), pointer.lastFrame.rend(), [&](const auto& place) {
        return place.window == here.window && Contains(place, mouse);
    });
    // An element that has only just come is taken at its word.
    return top == pointer.lastFrame.rend() || top->element == &element;
}

void EditWithMouse(IUIContext& ui, UIElement& element, const ImVec2& scale, const ImVec2& min, const ImVec2& max,
                   const SelectCallback& onSelect)
{
    const ImGuiIO& io = ui.GetIO();
    const bool takes = TakesPointer(ui, element, min, max);
    const bool isLeftPress = ui.IsMouseClicked(ImGuiMouseButton_Left);

    if (takes && onSelect && (isLeftPress || ui.IsMouseClicked(ImGuiMouseButton_Right)))
        onSelect(element.id);
    if (takes && isLeftPress)
        g_designer.pointer.grabbed = &element;
    // Goes by the grabbed element, not by `takes`, so a quick drag that leaves the rectangle still
    // moves it. Dividing by the scale gives layout units: 10 pixels at scale 2 move it by 5.
    if (g_designer.pointer.grabbed == &element && ui.IsMouseDragging(ImGuiMouseButton_Left))
        element.position += io.MouseDelta / scale;
    if (takes && io.MouseDown[ImGuiMouseButton_Right])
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

bool IsClickInPlaceInDesignMode(const UIElement& element)
{
    // The drag delta stays zero until the mouse passes Dear ImGui's drag threshold, so a slight
    // tremor still counts as a click.
    return g_designer.pointer.grabbed == &element && g_UIContext->GetMouseDragDelta(ImGuiMouseButton_Left) == ImVec2();
}

void HandleEditorInteraction(UIElement& element, const ImVec2& scale, const ImVec2& screenPos, const ImVec2& screenSize,
                             const SelectCallback& onSelect)
{
    IUIContext& ui = *g_UIContext;
    if (*Var::uiEditorMode)
        EditWithMouse(ui, element, scale, screenPos, screenPos + AtLeastMinSize(screenSize), onSelect);
    if (element.selected)
        ui.DrawRect(screenPos, screenPos + screenSize, kOutlineColor, kOutlineRounding, kOutlineThickness);
}
