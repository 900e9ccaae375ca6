#include "ui/qPanelWindow.h"

#include "ui/qDrawLimits.h"
#include "ui/qPanel.h"
#include "ui/qUIMath.h"

#include <cmath>
#include <utility>

namespace
{

constexpr float kMinStoredSize = 100.0f;
constexpr float kMaxStoredSize = 5000.0f;

constexpr ImGuiWindowFlags kBorderlessFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                                              ImGuiWindowFlags_NoBackground;

constexpr std::pair<bool UIPanel::*, ImGuiWindowFlags> kWindowSwitches[] = {
    {&UIPanel::noTitleBar, ImGuiWindowFlags_NoTitleBar},
    {&UIPanel::noResize, ImGuiWindowFlags_NoResize},
    {&UIPanel::noMove, ImGuiWindowFlags_NoMove},
    {&UIPanel::noScrollbar, ImGuiWindowFlags_NoScrollbar},
    {&UIPanel::noCollapse, ImGuiWindowFlags_NoCollapse},
    {&UIPanel::noBackground, ImGuiWindowFlags_NoBackground},
    {&UIPanel::HorisontalScrollbar, ImGuiWindowFlags_HorizontalScrollbar},
};

constexpr float ImVec2::*kAxes[] = {&ImVec2::x, &ImVec2::y};

/// Windows lie on whole pixels. Taking over that rounding would wear a panel down with every change of scale.
void Adopt(float& stored, float pixels, float scale)
{
    const bool isSamePixel = std::abs(stored * scale - pixels) < 1.0f;
    if (!isSamePixel)
        stored = pixels / scale;
}

} // namespace

PanelPlacement PlacePanel(const UIPanel& panel, const ImVec2& canvasScale, const ImVec2& canvasOrigin,
                          const ImVec2& displaySize)
{
    PanelPlacement place{panel.position * canvasScale + (panel.isStatic ? canvasOrigin : ImVec2()),
                         panel.size * canvasScale, panel.minSize * canvasScale, panel.maxSize * canvasScale};
    for (const auto axis : kAxes)
    {
        const float display = displaySize.*axis;
        place.minSize.*axis = Limited(place.minSize.*axis, 0.0f, display);
        place.maxSize.*axis =
            place.maxSize.*axis > 0.0f ? Limited(place.maxSize.*axis, place.minSize.*axis, display) : display;
        place.size.*axis = Limited(place.size.*axis, 0.0f, display);
        place.position.*axis = Limited(place.position.*axis, 0.0f, display - place.size.*axis);
    }
    return place;
}

ImGuiWindowFlags PanelWindowFlags(const UIPanel& panel)
{
    ImGuiWindowFlags flags = panel.extraFlags;
    if (panel.isStatic)
        flags |= ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    if (panel.borderless)
        return flags | kBorderlessFlags;

    for (const auto& [isOn, flag] : kWindowSwitches)
        if (panel.*isOn)
            flags |= flag;
    return flags;
}

void AdoptWindowGeometry(UIPanel& panel, const ImVec2& canvasScale)
{
    for (const auto axis : kAxes)
    {
        Adopt(panel.position.*axis, panel.windowPos.*axis, canvasScale.*axis);
        Adopt(panel.size.*axis, panel.windowSize.*axis, canvasScale.*axis);
        panel.size.*axis = Limited(panel.size.*axis, kMinStoredSize, kMaxStoredSize);
    }
    panel.hasInitialPosition = true;
}
