/*
 * Draws a drop-down list, its options and its inspector. Picking a row goes through Choose, which
 * stores the index, marks the label for saving and, outside design mode, runs the option's script.
 * The inspector edits optionsCount, and FitItemsToCount then makes items match it; selectedIndex
 * is left alone, so it must be checked against the list before use.
 */
#include "ui/qComboBox.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "ui/qElementActions.h"
#include "ui/qElementDrawing.h"
#include "ui/qLabels.h"
#include "ui/qPropertyEditors.h"
#include "ui/qUIState.h"

namespace
{

const char* PreviewText(const UIComboBox& combo)
{
    // Cutting five options to three can leave an index of 4 here, hence the upper bound.
    const int index = *combo.selectedIndex;
    return index >= 0 && index < std::ssize(combo.items) ? Translated(combo.items[index].label).c_str() : "";
}

// Expects an index within items, as the script and label are read unchecked. Picking the option
// that is already chosen runs its script again.
void Choose(UIComboBox& combo, int index)
{
    *combo.selectedIndex = index;
    g_uiStateDirty.insert(combo.label);
    if (!*Var::uiEditorMode)
        RunElementScript(combo.items[index].script, combo.items[index].label, combo.safeMode,
                         ScriptFailureLine::ComboOption);
}

void DrawOptions(IUIContext& ui, UIComboBox& combo)
{
    for (int i = 0; i < std::ssize(combo.items); ++i)
    {
        const ScopedID scope(ui, i); // Options may have equal labels.
        const bool isChosen = i == *combo.selectedIndex;
        if (ui.Selectable(Translated(combo.items[i].label), isChosen))
            Choose(combo, i);
        if (isChosen)
            ui.SetItemDefaultFocus();
    }
}

void DrawOptionRows(IUIContext& ui, ComboOption& option, const std::string& number)
{
    ui.Text("Option " + number);
    // The number keeps the ids of the rows apart, as in Label##2; ImGui shows only the part before
    // the ##.
    ui.InputText("Label##" + number, option.label, kShortTextCapacity);
    DrawScriptPicker(("Script##" + number).c_str(), option.script);
    ui.Separator();
}

} // namespace

void UIComboBox::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    // This skips the editor handling as well, so a disabled box can be selected in the object list
    // but not on the canvas.
    if (!enabled)
        return;
    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    ui.SetNextItemWidth(rect.size.x);

    StyleScope look(ui);
    PushFrameMetrics(look, alpha, cornerRounding, {paddingX, paddingY})
        .Color(ImGuiCol_FrameBg, bgColor)
        .Color(ImGuiCol_Text, textColor);
    if (const ScopedCombo list{ui, Translated(label) + "##" + id, PreviewText(*this)})
        DrawOptions(ui, *this);
    if (!tooltip.empty() && ui.IsItemHovered())
        ui.SetTooltip(tooltip);

    HandleEditorInteraction(*this, scale, rect.pos, rect.size, onSelect);
}

std::unique_ptr<UIElement> UIComboBox::Clone() const
{
    auto clone = CopyElement(*this);
    // A copied shared_ptr would leave both boxes on one int, and a choice in either would change
    // the other.
    clone->selectedIndex = std::make_shared<int>(*selectedIndex);
    return clone;
}

void UIComboBox::DrawProperties(IUIContext* ui)
{
    constexpr float kMaxPadding = 32.0f;

    ui->Text("Combo Box");
    ui->InputText("Label", label, kShortTextCapacity);
    name = label;
    ui->Checkbox("Enabled", &enabled);
    ui->InputInt("Options Count", &optionsCount);
    // An empty list thus gains one "New Option" as soon as its inspector is drawn.
    optionsCount = std::max(optionsCount, 1);
    // Comes before the option rows, which are drawn from items. Options cut here lose their labels
    // and scripts; raising the count again does not bring them back.
    FitItemsToCount();
    DrawGeometryRows(*ui, *this);

    DrawSection(*ui, "Tooltip");
    ui->InputText("Tooltip", tooltip, kLongTextCapacity);

    DrawSection(*ui, "Style");
    ui->ColorEdit4("Background Color", bgColor);
    ui->ColorEdit4("Text Color", textColor);
    DrawAlphaRow(*ui, alpha);
    DrawRoundingRow(*ui, "Corner Rounding", cornerRounding);
    ui->DragFloat("Padding X", &paddingX, 0.1f, 0.0f, kMaxPadding);
    ui->DragFloat("Padding Y", &paddingY, 0.1f, 0.0f, kMaxPadding);

    DrawSection(*ui, "Options");
    for (size_t i = 0; i < items.size(); ++i)
        DrawOptionRows(*ui, items[i], std::to_string(i));
}

void UIComboBox::FitItemsToCount()
{
    // A count of -4 becomes 0. A count of 5000 becomes 1000 with 3 items but 1200 with 1200 items,
    // so a list already beyond the limit is not cut to it.
    optionsCount = std::clamp(optionsCount, 0, std::max(kMaxOptions, static_cast<int>(items.size())));
    items.resize(optionsCount, {"New Option", ""});
}
