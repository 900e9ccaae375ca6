#pragma once

#include "ui/qElement.h"

/// Wrapped, translated text.
class UILabel final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    std::string text = "Label";
    std::string script; ///< Runs when `text` is confirmed in the inspector.
    ImU32 textColor = 0xFFFFFFFF;
    ImU32 bgColor = 0x00000000;
    ImU32 borderColor = 0x32FFFFFF; ///< Edited and saved, not drawn.
    float alpha = 1.0f;
    float cornerRounding = 4.0f;
    ImVec2 padding{4.0f, 2.0f};
    std::string label; ///< The designer's name for it; editing it also sets `name`.
};

/// A horizontal or vertical bar.
class UISeparator final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    ImU32 color = 0xFFFFFFFF;
    float thickness = 5.0f; ///< In pixels. Drawing resets a value below 0.1 to 1.
    float padding = 2.0f;
    float alpha = 1.0f;
    bool vertical = false;
};

/// A bar filled to a fraction, in the style's accent colour.
class UIProgressBar final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    std::shared_ptr<float> value = std::make_shared<float>(0.5f); ///< From 0 to 1. Never null.
    std::string script; ///< A global Lua function; "Run Script" in the inspector stores its result in `value`.
};

/// A box with a label. A click toggles it and runs its script, in design mode too.
class UICheckbox final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    /// The clone shares `value` with this checkbox, and has the default `name` and `safeMode`.
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    std::string label;
    std::shared_ptr<bool> value = std::make_shared<bool>(false); ///< Never null.
    std::string script;
};
