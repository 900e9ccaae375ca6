#include "ui/qButton.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qTextureBridge.h"
#include "ui/qElementActions.h"
#include "ui/qElementDrawing.h"
#include "ui/qLabels.h"
#include "ui/qPropertyEditors.h"

namespace
{

/// A named type, so that `Clone` can tell it from any other click action.
struct ScriptFunctionAction
{
    const UIButton* button;

    void operator()() const { CallScriptFunction(button->script); }
};

void HandleClick(const UIButton& button, const SelectCallback& onSelect)
{
    // In design mode the press may have been for an element over the button, or begun a move.
    if (*Var::uiEditorMode && !IsClickInPlaceInDesignMode(button))
        return;
    if (button.onClick)
        PerformAction(button.onClick);
    if (onSelect)
        onSelect(button.id);
    if (!*Var::uiEditorMode)
        RunElementScript(button.script, button.id, button.safeMode);
}

void DrawStyleRows(IUIContext& ui, UIButtonStyle& style)
{
    ui.ColorEdit4("Background Color", style.bgColor);
    ui.ColorEdit4("Hover Color", style.hoverColor);
    ui.ColorEdit4("Active Color", style.activeColor);
    ui.ColorEdit4("Text Color", style.textColor);
    ui.ColorEdit4("Border Color", style.borderColor);
    DrawFrameRows(ui, style.alpha, style.cornerRounding, style.padding);
    ui.Checkbox("Border Enabled", &style.borderEnabled);
    DrawBorderThicknessRow(ui, style.borderThickness);
    ui.InputInt("Border Flags (ImDrawFlags)", &style.borderFlags);
}

void DrawTexturePicker(IUIContext& ui, const std::string& buttonId, UIButtonStyle& style)
{
    constexpr const char* kCombo = "Texture";
    constexpr int kNothingPicked = -1;

    // The pick is kept under the button's id, so that the inspector of one button never shows another's.
    const ScopedID scope(ui, buttonId);
    int index = ui.KeptInt(kCombo, kNothingPicked);
    const std::vector<std::string>& names = SRV_TEXTURE::availableTextures;
    for (int i = 0; i < std::ssize(names); ++i)
        if (FindUITexture(names[i]) == style.textureHandle)
            index = i;

    if (ui.Combo(kCombo, &index, names))
    {
        style.texture = names[index];
        style.textureHandle = FindUITexture(style.texture);
    }
    ui.KeepInt(kCombo, index);
    if (style.textureHandle)
        ui.Image(style.textureHandle, {64.0f, 64.0f});
}

} // namespace

void UIButton::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    const ScopedID scope(ui, id);

    StyledButton::DrawStyledButton(
        &ui, Translated(label), rect.size, [&] { HandleClick(*this, onSelect); }, nullptr, true, style, {},
        [this] { return tr_label(tooltip); });

    if (ui.IsMouseReleased(ImGuiMouseButton_Middle) && ui.IsItemHovered())
        *Var::uiEditorMode = false;
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UIButton::Clone() const
{
    auto clone = CopyElement(*this);
    ForgetNameAndSafeMode(*clone);
    clone->UIElement::style = {};
    if (onClick.target<ScriptFunctionAction>())
        clone->CallScriptFunctionOnClick();
    return clone;
}

void UIButton::DrawProperties(IUIContext* ui)
{
    DrawLabelRow(*ui, *this, label, ImGuiInputTextFlags_EnterReturnsTrue);
    DrawScriptPicker("Script", script);

    DrawSection(*ui, "Button Style");
    DrawGeometryRows(*ui, *this);
    DrawSafeModeRow(*ui, *this);
    DrawStyleRows(*ui, style);

    DrawSection(*ui, "Animation");
    ui->DragFloat("Hover Scale", &style.hoverScale, 0.01f, 0.0f, 1.0f);
    ui->DragFloat("Animation Speed", &style.animSpeed, 0.1f, 0.0f, 20.0f);

    DrawSection(*ui, "Texture");
    ui->Checkbox("Use Texture", &style.useTexture);
    ui->InputText("Tooltip", tooltip, kLongTextCapacity, ImGuiInputTextFlags_EnterReturnsTrue);
    if (style.useTexture)
        DrawTexturePicker(*ui, id, style);
}

void UIButton::CallScriptFunctionOnClick()
{
    onClick = ScriptFunctionAction{this};
}
