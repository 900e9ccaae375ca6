/*
 * Offers the elements that a designer can add, each as a caption with a function that puts one on
 * a given panel. The functions go through `Add`, which makes the id, sets the geometry and hands
 * ownership to the panel, and then fill in what is particular to the class.
 */
#include "ui/qElementPalette.h"

#include "ui/qPanel.h"
#include "ui/qUIElements.h"

#include <iostream>

namespace
{

// The returned reference stays valid when `elements` grows, since the element itself lives on the
// heap. It ends when the panel lets go of the element.
template <typename Element>
Element& Add(UIPanel& panel, const char* idBase, const ImVec2& size, const ImVec2& position = {10.0f, 10.0f})
{
    auto element = std::make_unique<Element>();
    element->id = MakeUniqueElementId(idBase);
    element->position = position;
    element->size = size;
    return static_cast<Element&>(*panel.elements.emplace_back(std::move(element)));
}

template <typename Element>
void AddLabelled(UIPanel& panel, const char* name)
{
    // The right side of an assignment is evaluated first, so the label is chosen before the new
    // element is on the panel.
    Add<Element>(panel, name, {200.0f, 30.0f}).label = MakeUniqueLabel(panel, name);
}

void AddButton(UIPanel& panel)
{
    UIButton& button = Add<UIButton>(panel, "Button", {120.0f, 30.0f});
    button.label = MakeUniqueLabel(panel, "Click Me");
    button.style = ToButtonStyle({});
    // Does not outlast a save and reload: the layout file has no key for it, and reading a button
    // binds its click anew.
    button.onClick = [] { std::cout << "[UI] Button clicked" << std::endl; };
}

void AddCheckbox(UIPanel& panel)
{
    Add<UICheckbox>(panel, "Checkbox", {120.0f, 30.0f}).label = MakeUniqueLabel(panel, "Enable Feature");
}

void AddSeparator(UIPanel& panel)
{
    Add<UISeparator>(panel, "Separator", {120.0f, 30.0f}, {30.0f, 90.0f});
}

void AddProgressBar(UIPanel& panel)
{
    Add<UIProgressBar>(panel, "ProgressBar", {200.0f, 20.0f}, {10.0f, 120.0f});
}

void AddLabel(UIPanel& panel)
{
    Add<UILabel>(panel, "Label", {150.0f, 30.0f}).text = "Static Text Here";
}

void AddComboBox(UIPanel& panel)
{
    UIComboBox& combo = Add<UIComboBox>(panel, "ComboBox", {150.0f, 30.0f});
    combo.items = {{"Option 1", "script1"}, {"Option 2", "script2"}, {"Option 3", "script3"}};
}

constexpr PaletteEntry kPalette[] = {
    {"Add Button", AddButton},
    {"Add Checkbox", AddCheckbox},
    {"Add Separator", AddSeparator},
    {"Add Progress Bar", AddProgressBar},
    {"Add Label", AddLabel},
    {"Add ComboBox", AddComboBox},
    {"Add DragFloat3", [](UIPanel& panel) { AddLabelled<UIDragFloat3>(panel, "DragFloat3"); }},
    {"Slider Int", [](UIPanel& panel) { AddLabelled<UISliderInt>(panel, "Slider Int"); }},
    {"Slider Float", [](UIPanel& panel) { AddLabelled<UISliderFloat>(panel, "Slider Float"); }},
    {"Drag Float", [](UIPanel& panel) { AddLabelled<UIDragFloat>(panel, "Drag Float"); }},
    {"Image", [](UIPanel& panel) { AddLabelled<UIImage>(panel, "Image"); }},
    {"InputText", [](UIPanel& panel) { AddLabelled<UIInputTextArea>(panel, "InputText"); }},
};

} // namespace

std::span<const PaletteEntry> ElementPalette()
{
    // The array is static, so the span stays valid for the whole run.
    return kPalette;
}
