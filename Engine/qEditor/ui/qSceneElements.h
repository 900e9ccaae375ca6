#pragma once

#include "ui/qElement.h"

/// Lists the scene's objects, each with a visibility box and a bar that selects it. It flows with its window:
/// `position` and `size` are not read.
class SceneObjectsElement final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    /// The same text for every list.
    const std::string& GetId() const override;
    void DrawProperties(IUIContext*) override {}
    UIElementStyle* GetStyle() override { return &listStyle; }

    /// A list blocks the camera while the pointer is over it. Call this before the panels are drawn: a list whose
    /// panel was collapsed or hidden under the pointer is no longer there to lift the block.
    static void ReleaseCamera();

    UIElementStyle listStyle;
};

/// Shows the cross-section tool's cut as a 2D drawing.
class Cross2DWindow final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext*) override {}
    UIElementStyle* GetStyle() override { return &style; }
};

/// Draws `text` clipped to a rectangle. Text that is too wide scrolls to its end at `speed` pixels a second while
/// `hovered`, and back otherwise; `offset` carries the scroll from frame to frame.
void DrawScrollingText(ImDrawList* drawList, const ImVec2& pos, const ImVec2& size, const std::string& text,
                       float speed, float deltaTime, bool hovered, float& offset);
