#pragma once

#include "ui/qElement.h"

/// The look of a button. Packed colours are 0xAABBGGRR.
struct UIButtonStyle
{
    std::string texture;           ///< A key of `SRV_TEXTURE::loadedTextures`.
    void* textureHandle = nullptr; ///< Looked up for `texture`. Without one the button is drawn plain.
    bool useTexture = false;
    ImU32 bgColor = 0xFF807A7A;
    ImU32 hoverColor = 0xFF807A7A;
    ImU32 activeColor = 0xFF807A7A;
    ImU32 textColor = 0xFFFFFFFF;
    ImVec4 borderColor{1.0f, 1.0f, 1.0f, 1.0f};
    float alpha = 1.0f; ///< Of a plain button.
    float cornerRounding = 6.0f;
    ImVec2 padding{8.0f, 6.0f};
    float animSpeed = 6.0f;
    float hoverScale = 0.1f;   ///< How much a hovered button grows: 0.1 is a tenth.
    bool borderEnabled = true; ///< The border shows only while the button is grown.
    float borderThickness = 1.8f;
    int borderFlags = ImDrawFlags_RoundCornersAll;
    ImFont* font = nullptr; ///< Null keeps the current font.
};

/// The default button style, with what an element style has to say laid over it.
UIButtonStyle ToButtonStyle(const UIElementStyle& style);

/// Buttons that grow under the pointer and can show a texture.
class QEDITOR_API StyledButton
{
public:
    /// Draws a button at the cursor of `ui`. Buttons with the same label in one id scope of one window share their
    /// hover animation, which that window keeps.
    ///
    /// With a `pressedLatch`, `onClick` fires once per press. Every callback may be empty; an empty `tooltipText`
    /// result shows nothing.
    static void DrawStyledButton(IUIContext* ui, const std::string& label, const ImVec2& size,
                                 const std::function<void()>& onClick, bool* pressedLatch, bool hoverBorder,
                                 const UIButtonStyle& style, const std::function<std::string()>& tooltip,
                                 std::function<std::string()> tooltipText);

    /// Draws a button at the screen point `position`. In `editMode` a left drag moves it and a right drag resizes
    /// it, to no less than 30 x 15. Always returns true.
    static bool DrawEditableStyledButton(IUIContext* ui, const std::string& label, ImVec2& position, ImVec2& size,
                                         const UIButtonStyle& style, const std::function<void()>& onClick,
                                         bool editMode);
};
