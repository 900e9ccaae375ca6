#pragma once

// What the `Draw` of every element class is built from.

#include "ui/qDrawLimits.h"
#include "ui/qElement.h"
#include "ui/qUIScopes.h"

/// Where an element stands on the screen.
struct ScreenRect
{
    ImVec2 pos;
    ImVec2 size;
};

/// Moves the cursor to the element and gives its rectangle, which is always safe to draw.
ScreenRect PlaceElement(const UIElement& element, const ImVec2& scale, const ImVec2& origin);

/// Adds the alpha, rounding and padding of a framed control to `style`.
StyleScope& PushFrameMetrics(StyleScope& style, float alpha, float rounding, const ImVec2& padding);

/// The UI texture of that name, or null.
void* FindUITexture(const std::string& name);

/// Text and pictures cannot be held with the mouse. In design mode this lays an invisible item over such an element
/// for `HandleEditorInteraction` to work with.
void AddDesignHandle(const ScreenRect& rect);

/// Ends an element's `Draw`. In design mode a press on the element selects it, a left drag moves it and a right drag
/// resizes it; of the elements of one window under the pointer, the one drawn last takes it. The element covers
/// `screenSize` from `screenPos`, and at least 20 by 20 units. A selected element is outlined in any mode.
void HandleEditorInteraction(UIElement& element, const ImVec2& scale, const ImVec2& screenPos, const ImVec2& screenSize,
                             const SelectCallback& onSelect);

/// Whether a click that a control of the element has just seen is one for it in design mode: the element took the
/// press, and the mouse has not been dragged since, which would have moved the element.
bool IsClickInPlaceInDesignMode(const UIElement& element);
