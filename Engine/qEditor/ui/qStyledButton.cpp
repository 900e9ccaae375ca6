#include "ui/qStyledButton.h"

#include "qEditorGlobals.h"
#include "ui/qElementDrawing.h"

#include <optional>

namespace
{

constexpr float kMaxGrowth = 10.0f;
constexpr float kGrowthShowingBorder = 1.01f;

constexpr float kNoGrowth = 1.0f;

/// Where the window keeps the factor by which the button is drawn larger at the moment.
std::string GrowthKey(const std::string& label)
{
    return label + "##growth";
}

float NextGrowth(float growth, bool hovered, const UIButtonStyle& style, float deltaTime)
{
    const float target = hovered ? Limited(kNoGrowth + style.hoverScale, 0.0f, kMaxGrowth) : kNoGrowth;
    // A long frame arrives at the target; it must not swing past it.
    return growth + (target - growth) * Fraction(deltaTime * style.animSpeed);
}

bool PlainButton(IUIContext& ui, const std::string& label, const ImVec2& size, const UIButtonStyle& style)
{
    StyleScope look(ui);
    PushFrameMetrics(look, style.alpha, style.cornerRounding, style.padding)
        .Color(ImGuiCol_Button, style.bgColor)
        .Color(ImGuiCol_ButtonHovered, style.hoverColor)
        .Color(ImGuiCol_ButtonActive, style.activeColor)
        .Color(ImGuiCol_Text, style.textColor);
    return ui.Button(label, size);
}

bool TexturedButton(IUIContext& ui, const std::string& label, const ImVec2& size, void* texture)
{
    // An image button is identified by its texture, which other buttons may share.
    const ScopedID scope(ui, label);
    return ui.ImageButtonAlpha(texture, size, {0.0f, 0.0f}, {1.0f, 1.0f}, 0);
}

void FireClick(IUIContext& ui, bool pressed, const std::function<void()>& onClick, bool* latch)
{
    const bool fires = pressed && !(latch && *latch);
    if (latch)
        *latch = (*latch || fires) && ui.IsItemActive();
    if (fires && onClick)
        onClick();
}

void DrawHoverBorder(IUIContext& ui, const ScreenRect& button, float growth, const UIButtonStyle& style)
{
    const ImVec2 margin(2.0f, 1.0f);
    ImVec4 color = style.borderColor;
    color.w = Fraction((growth - 1.0f) * 5.0f);
    ui.GetWindowDrawList()->AddRect(button.pos - margin, button.pos + button.size + margin, ui.GetColorU32(color),
                                    Length(style.cornerRounding), style.borderFlags & ImDrawFlags_RoundCornersMask_,
                                    Length(style.borderThickness));
}

/// How far `button` was dragged since this last asked.
ImVec2 TakeDrag(IUIContext& ui, ImGuiMouseButton button)
{
    const ImVec2 delta = ui.GetMouseDragDelta(button);
    ui.ResetMouseDragDelta(button);
    return delta;
}

} // namespace

UIButtonStyle ToButtonStyle(const UIElementStyle& style)
{
    return {.bgColor = style.bgColor,
            .activeColor = style.accentColor,
            .textColor = style.textColor,
            .borderColor = g_UIContext->ColorConvertU32ToFloat4(style.borderColor),
            .alpha = style.alpha,
            .cornerRounding = style.rounding,
            .padding = {style.padding, style.padding},
            .borderThickness = style.borderThickness};
}

void StyledButton::DrawStyledButton(IUIContext* ui, const std::string& label, const ImVec2& size,
                                    const std::function<void()>& onClick, bool* pressedLatch, bool hoverBorder,
                                    const UIButtonStyle& style, const std::function<std::string()>& tooltip,
                                    std::function<std::string()> tooltipText)
{
    std::optional<ScopedFont> font;
    if (style.font)
        font.emplace(*ui, style.font);

    const std::string growthKey = GrowthKey(label);
    float growth = ui->KeptFloat(growthKey, kNoGrowth);
    const ScreenRect button{ui->GetCursorScreenPos(), size * growth};
    const bool pressed = style.useTexture && style.textureHandle
                             ? TexturedButton(*ui, label, button.size, style.textureHandle)
                             : PlainButton(*ui, label, button.size, style);
    const bool hovered = ui->IsItemHovered();

    if (hovered && tooltip)
        ui->SetTooltip(tooltip());
    FireClick(*ui, pressed, onClick, pressedLatch);

    growth = NextGrowth(growth, hovered, style, ui->GetDeltaTime());
    ui->KeepFloat(growthKey, growth);
    if (hoverBorder && style.borderEnabled && growth > kGrowthShowingBorder)
        DrawHoverBorder(*ui, button, growth, style);

    font.reset();
    if (hovered && tooltipText)
        if (const std::string text = tooltipText(); !text.empty())
            ui->SetTooltip(text);
}

bool StyledButton::DrawEditableStyledButton(IUIContext* ui, const std::string& label, ImVec2& position, ImVec2& size,
                                            const UIButtonStyle& style, const std::function<void()>& onClick,
                                            bool editMode)
{
    constexpr float kMinWidth = 30.0f;
    constexpr float kMinHeight = 15.0f;

    ui->SetCursorScreenPos(position);
    DrawStyledButton(ui, label, size, onClick, nullptr, true, style, {}, {});
    if (!editMode)
        return true;

    if (ui->IsItemActive() && ui->IsMouseDragging(ImGuiMouseButton_Left))
        position += TakeDrag(*ui, ImGuiMouseButton_Left);
    if (ui->IsItemHovered())
    {
        ui->SetMouseCursor(ImGuiMouseCursor_ResizeNWSE);
        if (ui->IsMouseDragging(ImGuiMouseButton_Right))
        {
            const ImVec2 wanted = size + TakeDrag(*ui, ImGuiMouseButton_Right);
            size = {std::max(kMinWidth, wanted.x), std::max(kMinHeight, wanted.y)};
        }
    }
    return true;
}
