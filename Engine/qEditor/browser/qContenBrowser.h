#pragma once

#include "ui/qElement.h"

/// The content browser as an element of the canvas; not the renderer's `ContentBrowser`, which shows the camera's
/// controls. There is one drawer, and every object of this class draws it.
class ContenBrowser : public UIElement
{
public:
    /// Draws nothing while debug mode is off. Only `scale.y` counts.
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;

    std::unique_ptr<UIElement> Clone() const override;
    const std::string& GetId() const override;
    void DrawProperties(IUIContext*) override {}
    UIElementStyle* GetStyle() override { return &style; }
};

extern ContenBrowser g_contenBrowser;
