#include "ui/qPanel.h"

#include "ui/qBasicWidgets.h"
#include "ui/qButton.h"
#include "ui/qUniqueName.h"

#include <algorithm>

namespace
{

UIPanel* FindPanel(std::string UIPanel::*field, const std::string& wanted)
{
    const auto found = std::ranges::find(panels, wanted, field);
    return found == panels.end() ? nullptr : &*found;
}

bool FindElement(std::string UIElement::*field, const std::string& wanted, int& panelIndex, int& elementIndex)
{
    for (size_t i = 0; i < panels.size(); ++i)
    {
        const auto& elements = panels[i].elements;
        const auto found =
            std::ranges::find_if(elements, [&](const auto& element) { return element && (*element).*field == wanted; });
        if (found != elements.end())
        {
            panelIndex = static_cast<int>(i);
            elementIndex = static_cast<int>(found - elements.begin());
            return true;
        }
    }
    return false;
}

std::string MakeUniqueAmongPanels(std::string UIPanel::*field, const std::string& base)
{
    UniqueName unique(base);
    for (const UIPanel& panel : panels)
        unique.Exclude(panel.*field);
    return unique.FirstFree();
}

} // namespace

UIPanel::UIPanel(const UIPanel& source)
    : name(source.name), position(source.position), size(source.size), isStatic(source.isStatic),
      minSize(source.minSize), maxSize(source.maxSize), style(source.style), extraFlags(source.extraFlags),
      hasInitialPosition(source.hasInitialPosition)
{
    for (const auto& element : source.elements)
        if (element)
            elements.push_back(element->Clone());
}

UIPanel* FindPanelByName(const std::string& name)
{
    return FindPanel(&UIPanel::name, name);
}

UIPanel* FindPanelByID(const std::string& id)
{
    return FindPanel(&UIPanel::id, id);
}

bool FindElementByName(const std::string& name, int& panelIndex, int& elementIndex)
{
    return FindElement(&UIElement::name, name, panelIndex, elementIndex);
}

bool FindElementById(const std::string& id, int& panelIndex, int& elementIndex)
{
    return FindElement(&UIElement::id, id, panelIndex, elementIndex);
}

std::string MakeUniquePanelName(const std::string& base)
{
    return MakeUniqueAmongPanels(&UIPanel::name, base);
}

std::string MakeUniquePanelId(const std::string& base)
{
    return MakeUniqueAmongPanels(&UIPanel::id, base);
}

std::string MakeUniqueElementId(const std::string& base)
{
    UniqueName unique(base);
    for (const UIPanel& panel : panels)
        for (const auto& element : panel.elements)
            if (element)
                unique.Exclude(element->id);
    return unique.FirstFree();
}

std::string StripLabelId(const std::string& label)
{
    return label.substr(0, label.find('#'));
}

std::string MakeUniqueLabel(const UIPanel& panel, const std::string& base)
{
    UniqueName unique(base, " ");
    for (const auto& element : panel.elements)
    {
        if (const auto* button = dynamic_cast<const UIButton*>(element.get()))
            unique.Exclude(StripLabelId(button->label));
        else if (const auto* checkbox = dynamic_cast<const UICheckbox*>(element.get()))
            unique.Exclude(StripLabelId(checkbox->label));
    }
    return unique.FirstFree();
}
