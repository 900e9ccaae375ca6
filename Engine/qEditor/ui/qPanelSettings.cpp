#include "ui/qPanelSettings.h"

#include "ui/IUIContext.h"
#include "ui/qPanel.h"
#include "ui/qPropertyEditors.h"

namespace
{

constexpr std::pair<const char*, bool UIPanel::*> kWindowSwitches[] = {
    {"Borderless", &UIPanel::borderless},      {"No Title Bar", &UIPanel::noTitleBar},
    {"No Resize", &UIPanel::noResize},         {"No Move", &UIPanel::noMove},
    {"No Scrollbar", &UIPanel::noScrollbar},   {"No Collapse", &UIPanel::noCollapse},
    {"No Background", &UIPanel::noBackground}, {"Horisontal Scrollbar", &UIPanel::HorisontalScrollbar},
};

} // namespace

void DrawPanelSettings(IUIContext& ui, UIPanel& panel)
{
    ui.Text("Panel Settings");
    if (std::string name = panel.name;
        ui.InputText("Name", name, kShortTextCapacity, ImGuiInputTextFlags_EnterReturnsTrue))
        panel.name = MakeUniquePanelName(name);

    panel.needsReposition |= ui.DragFloat2("Position", &panel.position.x);
    panel.needsReposition |= ui.DragFloat2("Size", &panel.size.x);
    panel.needsReposition |= ui.Checkbox("Static (Canvas Attached)", &panel.isStatic);
    ui.Checkbox("Visible", &panel.visible);

    DrawAlphaRow(ui, panel.style.alpha);
    DrawRoundingRow(ui, "Rounding", panel.style.rounding);
    ui.DragFloat("Padding", &panel.style.padding);
    for (const auto& [title, isOn] : kWindowSwitches)
        ui.Checkbox(title, &(panel.*isOn));
    ui.ColorEdit4("Background Color", panel.style.bgColor);
    ui.SeparatorText("Script");
}
