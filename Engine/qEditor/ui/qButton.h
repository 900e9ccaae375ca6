#pragma once

#include "ui/qElement.h"
#include "ui/qStyledButton.h"

/// A click calls `onClick`, reports a selection and, outside design mode, runs `script`.
class UIButton final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    /// The clone has the default `name` and `safeMode`.
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    /// Sets `onClick` to the action of a button loaded from a layout: it calls the global Lua function that `script`
    /// names at that moment, if there is one. A clone's action follows the clone's own `script`.
    void CallScriptFunctionOnClick();

    std::string label;
    std::function<void()> onClick; ///< Never saved.
    std::string script;
    UIButtonStyle style; ///< Hides `UIElement::style`, which a button does not read.
    std::string tooltip;
};
