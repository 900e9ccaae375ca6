#pragma once

// The arithmetic between a panel and the window that shows it.

#include <imgui.h>

struct UIPanel;

/// Where a panel's window belongs, in screen pixels. Always on the display, whatever the panel holds.
struct PanelPlacement
{
    ImVec2 position;
    ImVec2 size;
    ImVec2 minSize;
    ImVec2 maxSize;
};

PanelPlacement PlacePanel(const UIPanel& panel, const ImVec2& canvasScale, const ImVec2& canvasOrigin,
                          const ImVec2& displaySize);

ImGuiWindowFlags PanelWindowFlags(const UIPanel& panel);

/// Stores where the user left a movable panel's window: `windowPos` and `windowSize` become `position` and `size`.
void AdoptWindowGeometry(UIPanel& panel, const ImVec2& canvasScale);
