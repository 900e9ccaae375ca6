// The "UI Editor" window: what can be added and what there is on the left, the selection's properties on the right.

#include "qEditorGlobals.h"
#include "qText.h"
#include "qVariableRegistry.h"
#include "ui/qCanvas.h"
#include "ui/qElementActions.h"
#include "ui/qElementPalette.h"
#include "ui/qLayoutFile.h"
#include "ui/qPanel.h"
#include "ui/qPanelSettings.h"
#include "ui/qUIElements.h"
#include "ui/qUIScopes.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace
{

constexpr const char* kTitle = "UI Editor";
constexpr const char* kLayoutFile = "../scripts/ui_panel.lua";
constexpr float kLeftColumnWidth = 400.0f;

/// A panel's index and an element's, or -1 for the panel itself.
using ObjectIndex = std::pair<int, int>;

struct ObjectList
{
    std::vector<std::string> rows;
    std::vector<ObjectIndex> objects;
};

UIPanel* SelectedPanel()
{
    const int index = g_canvasUI.selectedPanel;
    return index >= 0 && index < std::ssize(panels) ? &panels[index] : nullptr;
}

UIElement* SelectedElement(const UIPanel& panel)
{
    const int index = g_canvasUI.selectedElement;
    return index >= 0 && index < std::ssize(panel.elements) ? panel.elements[index].get() : nullptr;
}

/// Layouts may use the basic Lua libraries. True for the first call only.
void AddNewPanel()
{
    if (g_editorLua.OpenLibrariesOnce())
        for (const auto& [name, variable] : GetVarRegistry())
            std::cout << "[VarRegistry] " << EscapeControlCharacters(name) << '\n';

    UIPanel panel;
    panel.name = MakeUniquePanelName(MakeUniquePanelId("New Panel"));
    panel.position = {50.0f, 50.0f};
    panel.size = {300.0f, 300.0f};
    panel.minSize = {10.0f, 10.0f};
    panel.maxSize = {3000.0f, 5000.0f};
    panel.hasInitialPosition = true;
    g_canvasUI.selectedPanel = static_cast<int>(panels.size());
    g_canvasUI.selectedElement = -1;
    panels.push_back(std::move(panel));
}

/// Selects the panel of that name and, in it, the first element with that id; -1 for what is not there.
void SelectByName(const std::string& panelName, const std::optional<std::string>& elementId)
{
    const auto panel = std::ranges::find(panels, panelName, &UIPanel::name);
    g_canvasUI.selectedPanel = panel == panels.end() ? -1 : static_cast<int>(panel - panels.begin());
    g_canvasUI.selectedElement = -1;
    if (panel == panels.end() || !elementId)
        return;
    const auto element = std::ranges::find_if(panel->elements, [&](const std::unique_ptr<UIElement>& candidate) {
        return candidate && candidate->id == elementId;
    });
    if (element != panel->elements.end())
        g_canvasUI.selectedElement = static_cast<int>(element - panel->elements.begin());
}

/// The loaded layout replaces every panel and element. What was selected stays selected where the layout has it
/// too; otherwise nothing is, rather than whatever took its place in the lists.
void LoadLayout()
{
    const UIPanel* panel = SelectedPanel();
    const UIElement* element = panel ? SelectedElement(*panel) : nullptr;
    const std::string panelName = panel ? panel->name : "";
    const std::optional<std::string> elementId = element ? std::optional(element->id) : std::nullopt;

    g_editorLua.OpenLibrariesOnce();
    LoadPanelsFromLua(kLayoutFile);
    if (panel)
        SelectByName(panelName, elementId);
    else
        g_canvasUI.selectedPanel = g_canvasUI.selectedElement = -1;
}

void DuplicatePanel(const UIPanel& source)
{
    UIPanel copy(source);
    copy.name = MakeUniquePanelName(StripLabelId(source.name) + " Copy");
    panels.push_back(std::move(copy));
}

std::string ElementRow(const UIElement& element)
{
    static const std::unordered_map<std::type_index, std::string> kTypeNames = {
        {typeid(UIButton), "Button"},       {typeid(UICheckbox), "Checkbox"},   {typeid(UIProgressBar), "ProgressBar"},
        {typeid(UILabel), "Label"},         {typeid(UIComboBox), "ComboBox"},   {typeid(UIDragFloat3), "DragFloat3"},
        {typeid(UIDragFloat), "DragFloat"}, {typeid(UISliderInt), "SliderInt"}, {typeid(UISliderFloat), "SliderFloat"},
        {typeid(UISeparator), "Separator"},
    };
    const auto type = kTypeNames.find(typeid(element));
    return "  [" + (type == kTypeNames.end() ? "Element" : type->second) + "] " +
           (element.name.empty() ? element.id : element.name);
}

ObjectList ListObjects()
{
    ObjectList list;
    const auto add = [&](std::string row, ObjectIndex object) {
        list.rows.push_back(std::move(row));
        list.objects.push_back(object);
    };
    for (int i = 0; i < std::ssize(panels); ++i)
    {
        add("[Panel] " + panels[i].name, {i, -1});
        for (int j = 0; j < std::ssize(panels[i].elements); ++j)
            if (const auto& element = panels[i].elements[j])
                add(ElementRow(*element), {i, j});
    }
    return list;
}

/// True once after a change of the display's size has left part of the window, and its resize grip, out of reach.
bool WasCutOff(IUIContext& ui)
{
    const ImVec2 display = ui.GetIO().DisplaySize;
    const bool isMinimised = display.x <= 0.0f || display.y <= 0.0f;
    ImVec2 min, max;
    if (isMinimised || !ui.GetWindowScreenRect(kTitle, min, max) ||
        std::exchange(g_canvasUI.checkedDisplay, display) == display)
        return false;
    return max.x > display.x || max.y > display.y;
}

/// Along the right edge, clear of a toolbar at the top and of the place where new panels appear.
void PlaceWindow(IUIContext& ui)
{
    constexpr float kPropertiesWidth = 500.0f;
    constexpr float kTop = 50.0f;
    constexpr float kMargin = 10.0f;

    const ImVec2 farCorner = ui.GetIO().DisplaySize - ImVec2(kMargin, kMargin);
    const ImVec2 corner(std::max(farCorner.x - (kLeftColumnWidth + kPropertiesWidth) * UsableUIScale(), 0.0f),
                        kTop * g_canvas.scale.y);
    const ImGuiCond when = WasCutOff(ui) ? ImGuiCond_Always : ImGuiCond_FirstUseEver;
    ui.SetNextWindowPos(corner, when);
    ui.SetNextWindowSize(farCorner - corner, when);
}

void DrawPalette(IUIContext& ui, UIPanel& panel, float columnWidth)
{
    const ImVec2 buttonSize = ImVec2(140.0f, 28.0f) * UsableUIScale();
    constexpr float kGap = 2.0f;

    const int perRow = std::max(static_cast<int>((columnWidth + kGap) / (buttonSize.x + kGap)), 1);
    int drawn = 0;
    for (const PaletteEntry& entry : ElementPalette())
    {
        if (ui.Button(entry.title, buttonSize))
            entry.add(panel);
        if (++drawn % perRow != 0)
            ui.SameLine(0.0f, kGap);
    }
}

/// Never larger than its column: scrolling the whole window to a row would carry the properties out of sight.
void DrawObjectList(IUIContext& ui)
{
    const ImVec2 largestSize = ImVec2(500.0f, 1200.0f) * UsableUIScale();
    constexpr float kSmallestHeight = 150.0f;
    constexpr int kMostRows = 80;

    const ImVec2 room = ui.GetContentRegionAvail();
    const ImVec2 size(std::min(room.x, largestSize.x), std::clamp(room.y, kSmallestHeight, largestSize.y));
    const ScopedChild section{ui, "ObjectListSection", size, true};
    ui.Text("UI Objects");

    const ObjectList list = ListObjects();
    // A selection that the list does not hold highlights no row.
    const auto selected =
        std::ranges::find(list.objects, ObjectIndex(g_canvasUI.selectedPanel, g_canvasUI.selectedElement));
    int currentRow = selected == list.objects.end() ? -1 : static_cast<int>(selected - list.objects.begin());

    const int rowsThatFit = static_cast<int>(ui.GetContentRegionAvail().y / ui.GetTextLineHeightWithSpacing()) - 1;
    ui.SetNextItemWidth(ui.GetContentRegionAvail().x);
    if (ui.ListBox("##ObjectList", &currentRow, list.rows, std::clamp(rowsThatFit, 1, kMostRows)))
        std::tie(g_canvasUI.selectedPanel, g_canvasUI.selectedElement) = list.objects[currentRow];
}

void DrawObjectsColumn(IUIContext& ui)
{
    // Outside a child window a separator would cut through both columns, and push the properties down below it.
    const float columnWidth = ui.GetColumnWidth();
    const ScopedChild column{ui, "ObjectsColumn"};
    ui.Text("Available Elements");
    ui.Separator();
    if (ui.Button("Add New Panel"))
        AddNewPanel();
    if (UIPanel* panel = SelectedPanel())
        DrawPalette(ui, *panel, columnWidth);
    ui.Separator();
    ui.Separator();
    DrawObjectList(ui);
}

void DrawFileButtons(IUIContext& ui)
{
    if (ui.Button("Save"))
        SavePanelsToLua(kLayoutFile);
    ui.SameLine();
    if (ui.Button("Load"))
        LoadLayout();
}

void InspectElement(IUIContext& ui, UIPanel& panel, UIElement& element)
{
    for (const auto& sibling : panel.elements)
        if (sibling)
            sibling->selected = sibling.get() == &element;

    element.DrawProperties(&ui);
    if (ui.Button("Delete Element"))
        panel.elements.erase(panel.elements.begin() + std::exchange(g_canvasUI.selectedElement, -1));
}

void InspectPanel(IUIContext& ui, UIPanel& panel)
{
    DrawPanelSettings(ui, panel);
    if (ui.Button("Delete Panel"))
    {
        panels.erase(panels.begin() + std::exchange(g_canvasUI.selectedPanel, -1));
        g_canvasUI.selectedElement = -1;
        return;
    }
    ui.SameLine();
    if (ui.Button("Duplicate"))
        DuplicatePanel(panel);
}

void DrawPropertiesColumn(IUIContext& ui)
{
    const ScopedChild section{ui, "PropertiesSection", {}, true};
    const ScopedItemWidth fields(ui, ui.GetContentRegionAvail().x / 2.0f); // The default width cuts long titles off.
    ui.SeparatorText("Properties");
    DrawFileButtons(ui);

    UIPanel* panel = SelectedPanel();
    if (!panel)
        return;
    if (UIElement* element = SelectedElement(*panel))
        InspectElement(ui, *panel, *element);
    else
        InspectPanel(ui, *panel);
}

void DrawWindow()
{
    IUIContext& ui = *g_UIContext;
    PlaceWindow(ui);
    ui.SetNextWindowBgAlpha(1.0f);
    const ScopedWindow window{ui, kTitle};
    if (!window)
        return;

    ui.Columns(2);
    ui.SetColumnWidth(0, kLeftColumnWidth * UsableUIScale());
    DrawObjectsColumn(ui);
    ui.NextColumn();
    DrawPropertiesColumn(ui);
}

} // namespace

void CanvasUI::DrawEditor(const ImVec2&, const ImVec2&)
{
    DrawThenAct(DrawWindow);
}
