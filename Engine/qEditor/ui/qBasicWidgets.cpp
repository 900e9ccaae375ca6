#include "ui/qBasicWidgets.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "ui/qElementActions.h"
#include "ui/qElementDrawing.h"
#include "ui/qLabels.h"
#include "ui/qPropertyEditors.h"

namespace
{

/// Gives the screen point where the text ends, to the right and below.
ImVec2 DrawLabelText(IUIContext& ui, const UILabel& label, const ImVec2& size)
{
    StyleScope look(ui);
    PushFrameMetrics(look, label.alpha, label.cornerRounding, label.padding)
        .Color(ImGuiCol_ChildBg, label.bgColor)
        .Color(ImGuiCol_Text, label.textColor);

    // The text area is a child window only so that the text wraps at its edge. It never takes the pointer: clicks,
    // drags and the wheel go to whatever lies under it, and in design mode to the label's own design handle.
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs;

    ImVec2 textEnd = ui.GetCursorScreenPos();
    if (const ScopedChild area{ui, "##label", size, false, kFlags})
    {
        ui.TextWrapped(Translated(label.text));
        textEnd = ui.GetItemRectMax();
    }
    return textEnd;
}

void DrawTick(ImDrawList& drawList, const ImVec2& corner, float side, const ImVec2& scale, ImU32 color)
{
    const ImVec2 inset = scale * 4.0f;
    const ImVec2 start = corner + ImVec2(inset.x, side / 2.0f);
    const ImVec2 bend = corner + ImVec2(0.4f * side, side - inset.y);
    const ImVec2 end = corner + ImVec2(side - inset.x, inset.y);
    drawList.AddLine(start, bend, color, 2.0f * scale.y);
    drawList.AddLine(bend, end, color, 2.0f * scale.y);
}

void DrawBoxAndLabel(IUIContext& ui, const UICheckbox& checkbox, const ScreenRect& rect, const ImVec2& scale)
{
    const UIElementStyle& style = checkbox.style;
    ImDrawList& drawList = *ui.GetWindowDrawList();
    const float side = std::min(rect.size.x, 0.8f * rect.size.y);
    const ImVec2 corner = rect.pos + ImVec2(4.0f * scale.x, (rect.size.y - side) / 2.0f);
    const ImVec2 farCorner = corner + ImVec2(side, side);
    const float rounding = Length(style.rounding);

    drawList.AddRectFilled(corner, farCorner, *checkbox.value ? style.accentColor : style.bgColor, rounding);
    drawList.AddRect(corner, farCorner, style.borderColor, rounding, 0, Length(style.borderThickness));
    if (*checkbox.value)
        DrawTick(drawList, corner, side, scale, style.checkMarkColor);

    const ImVec2 textOffset(side + 8.0f * scale.x, (side - ui.CalcTextSize(checkbox.label).y) / 2.0f);
    drawList.AddText(corner + textOffset, style.textColor, Translated(checkbox.label).c_str());
}

} // namespace

void UILabel::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    const ScopedID scope(ui, id);

    // A label of no size shows its whole text, and in design mode all of it can be taken hold of.
    const ImVec2 textEnd = DrawLabelText(ui, *this, rect.size);
    const ScreenRect grip{
        rect.pos, {std::max(rect.size.x, textEnd.x - rect.pos.x), std::max(rect.size.y, textEnd.y - rect.pos.y)}};
    AddDesignHandle(grip);
    HandleEditorInteraction(*this, scale, grip.pos, grip.size, onSelect);
}

std::unique_ptr<UIElement> UILabel::Clone() const
{
    return CopyElement(*this);
}

void UILabel::DrawProperties(IUIContext* ui)
{
    ui->Text("Label Settings");
    const bool confirmed = ui->InputText("Text", text, kLongTextCapacity, ImGuiInputTextFlags_EnterReturnsTrue);
    DrawGeometryRows(*ui, *this);
    ui->ColorEdit4("Background Color", bgColor);
    ui->ColorEdit4("Text Color", textColor);
    ui->ColorEdit4("Border Color", borderColor);
    DrawFrameRows(*ui, alpha, cornerRounding, padding);
    DrawLabelRow(*ui, *this, label);
    DrawScriptPicker("Script", script);

    if (confirmed)
        RunElementScript(script, id, safeMode);
}

void UISeparator::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    constexpr float kMinThickness = 0.1f;
    constexpr float kDefaultLength = 100.0f;

    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    const ScopedID scope(ui, id);

    if (thickness < kMinThickness)
        thickness = 1.0f;
    const float givenLength = vertical ? rect.size.y : rect.size.x;
    const float length = givenLength < 1.0f ? kDefaultLength : givenLength;
    const auto barOfWidth = [&](float width) { return vertical ? ImVec2(width, length) : ImVec2(length, width); };
    const ImVec2 room = barOfWidth(Length(2.0f * padding + thickness));

    ImVec4 fill = ui.ColorConvertU32ToFloat4(color);
    fill.w *= Fraction(alpha);
    ui.GetWindowDrawList()->AddRectFilled(rect.pos, rect.pos + barOfWidth(Length(thickness)),
                                          ui.ColorConvertFloat4ToU32(fill));
    ui.Dummy(room);

    AddDesignHandle({rect.pos, {std::max(room.x, rect.size.x), std::max(room.y, rect.size.y)}});
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UISeparator::Clone() const
{
    return CopyElement(*this);
}

void UISeparator::DrawProperties(IUIContext* ui)
{
    ui->Text("Separator Settings");
    DrawGeometryRows(*ui, *this);
    ui->ColorEdit4("Color", color);
    ui->DragFloat("Thickness", &thickness, 0.1f, 0.1f, 10.0f);
    ui->DragFloat("Padding", &padding, 0.1f, 0.0f, 20.0f);
    DrawAlphaRow(*ui, alpha);
    ui->Checkbox("Vertical", &vertical);
}

void UIProgressBar::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    const ScopedID scope(ui, id);

    StyleScope look(ui);
    look.Color(ImGuiCol_PlotHistogram, style.accentColor);
    ui.ProgressBar(Fraction(*value), rect.size);

    AddDesignHandle({rect.pos, ui.GetItemRectSize()});
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UIProgressBar::Clone() const
{
    auto clone = CopyElement(*this);
    clone->value = std::make_shared<float>(*value);
    return clone;
}

void UIProgressBar::DrawProperties(IUIContext* ui)
{
    ui->Text("Progress Bar Settings");
    DrawGeneralProperties(*this, ui);
    ui->SliderFloat("Progress", value.get(), 0.0f, 1.0f, "%.2f");
    ui->ColorEdit4("Fill Color", style.accentColor);
    ui->ColorEdit4("Background Color", style.bgColor);
    ui->ColorEdit4("Border Color", style.borderColor);
    ui->InputText("Update Script", script, kLongTextCapacity, ImGuiInputTextFlags_EnterReturnsTrue);

    if (ui->Button("Run Script"))
        PerformAction([function = script, target = value] {
            if (const auto result = CallScriptFunction(function))
                *target = static_cast<float>(result->ToNumber());
        });
}

void UICheckbox::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    const ScopedID scope(ui, id);

    const bool isReleasedOver = ui.InvisibleButton("##CheckboxHitbox", rect.size);
    DrawBoxAndLabel(ui, *this, rect, scale);

    // In design mode a press may begin a move, so only a click that stays in place ticks the box.
    const bool isClicked = *Var::uiEditorMode ? isReleasedOver && IsClickInPlaceInDesignMode(*this)
                                              : ui.IsItemClicked(ImGuiMouseButton_Left);
    if (isClicked)
    {
        *value = !*value;
        if (onSelect)
            onSelect(id);
        RunElementScript(script, id, safeMode);
    }
    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UICheckbox::Clone() const
{
    auto clone = CopyElement(*this);
    ForgetNameAndSafeMode(*clone);
    return clone;
}

void UICheckbox::DrawProperties(IUIContext* ui)
{
    ui->Text("Checkbox Settings");
    DrawGeneralProperties(*this, ui);
    ui->InputText("Label", label, kShortTextCapacity, ImGuiInputTextFlags_EnterReturnsTrue);
    DrawScriptPicker("Script", script);
}
