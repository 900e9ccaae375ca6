#pragma once

class IUIContext;
struct UIPanel;

/// Draws the inspector of a panel.
void DrawPanelSettings(IUIContext& ui, UIPanel& panel);
