#pragma once

#include "ui/qElement.h"

#include <vector>

struct ComboOption
{
    std::string label;
    std::string script; ///< Runs when the option is chosen, with the option's label as the element id.
};

/// A drop-down list. A choice is marked for the UI state file and, outside design mode, runs the option's script.
class UIComboBox final : public UIElement
{
public:
    /// `FitItemsToCount` never grows the list beyond this.
    static constexpr int kMaxOptions = 1000;

    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    /// Cuts `items` to `optionsCount`, or fills it up with "New Option". A negative or enormous `optionsCount` is
    /// brought into range first.
    void FitItemsToCount();

    std::vector<ComboOption> items{{"Option 1", ""}, {"Option 2", ""}, {"Option 3", ""}};
    /// Never null. An index outside `items` shows an empty preview.
    std::shared_ptr<int> selectedIndex = std::make_shared<int>(0);
    std::string label = "Combo Box"; ///< Also its key in the UI state file.
    bool enabled = true;             ///< A disabled combo box is not drawn at all.
    int optionsCount = 3;
    ImU32 bgColor = 0xFF323232;
    ImU32 textColor = 0xFFFFFFFF;
    float cornerRounding = 4.0f;
    float paddingX = 6.0f;
    float paddingY = 4.0f;
    float alpha = 1.0f;
    std::string tooltip; ///< Shown untranslated.
};
