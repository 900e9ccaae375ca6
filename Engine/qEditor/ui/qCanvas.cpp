/*
 * Draws the panels as Dear ImGui windows, and the canvas's own elements. For a visible panel,
 * DrawPanel first settles whether the panel or the user sets the window's geometry, then opens the
 * window, records where it lies and draws the elements into it. Clicks feed the selection in
 * g_canvasUI. Drawing runs inside DrawThenAct, so that actions which change the panels wait until
 * the references held while drawing are gone. The recorded rectangles later tell
 * HidePanelOnOutsideClick what was hit.
 */
#include "ui/qCanvas.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qText.h"
#include "ui/qElementActions.h"
#include "ui/qElementDrawing.h"
#include "ui/qLabels.h"
#include "ui/qPanel.h"
#include "ui/qPanelWindow.h"
#include "ui/qSceneElements.h"

#include <cmath>

CanvasUI g_canvasUI;

namespace
{

constexpr ImU32 kLightBackground = 0xFFC8C8C8;
constexpr ImU32 kGridColor = 0x50646464;
constexpr float kGridSpacing = 20.0f;
constexpr float kGridZoomPerNotch = 0.1f;
constexpr float kMinGridScale = 0.2f;
constexpr float kMaxGridScale = 5.0f;
constexpr float kScaleTolerance = 0.001f;

/// Dear ImGui names a child window after its parent, within 256 bytes. A title must leave room for the rest.
constexpr size_t kMaxTitleLength = 160;

/// The hidden end of a window title, which alone identifies the window. It stays the same in every language, and
/// differs between panels of one name.
std::string WindowKey(int panelIndex)
{
    // Only namesakes before this panel count: the first "Shop" adds 0 to the hash, the second adds
    // 1. Removing the first therefore changes the second's key.
    const std::string& name = panels[panelIndex].name;
    const auto namesakes = std::ranges::count(panels.begin(), panels.begin() + panelIndex, name, &UIPanel::name);
    return "###Panel" + std::to_string(std::hash<std::string>{}(name) + namesakes);
}

/// Whether the panel dictates its window's geometry this frame. At all other times the user does.
bool TakeRepositionRequest(UIPanel& panel, std::string windowKey, const ImVec2& canvasScale)
{
    // A UI scale that goes from 1.0 to 1.0005 is ignored, one that goes to 1.01 is not. The canvas
    // scale is compared exactly.
    const bool rescaled =
        std::abs(UsableUIScale() - panel.lastUiScale) > kScaleTolerance || !(canvasScale == panel.lastCanvasScale);
    // A changed key counts as a request because a renamed panel becomes a different ImGui window.
    // A panel that was never drawn still has an empty key, so it is placed too.
    const bool reposition = panel.needsReposition || rescaled || windowKey != panel.windowKey;

    // Clearing the flag limits the request to one frame; after that the user can move the window
    // again.
    panel.needsReposition = false;
    panel.lastUiScale = UsableUIScale();
    panel.lastCanvasScale = canvasScale;
    panel.windowKey = std::move(windowKey);
    return reposition;
}

void PlaceNextWindow(IUIContext& ui, int panelIndex, const ImVec2& canvasScale, const ImVec2& canvasOrigin)
{
    UIPanel& panel = panels[panelIndex];
    const PanelPlacement place = PlacePanel(panel, canvasScale, canvasOrigin, ui.GetIO().DisplaySize);
    // TakeRepositionRequest stands first because the || would otherwise skip it for static panels,
    // and its record of scales and key must stay current: DrawPanel builds the title from that
    // key.
    if (TakeRepositionRequest(panel, WindowKey(panelIndex), canvasScale) || panel.isStatic)
    {
        ui.SetNextWindowPos(place.position, ImGuiCond_Always);
        ui.SetNextWindowSize(place.size, ImGuiCond_Always);
    }
    // Set on every frame, since ImGui applies the constraints to the next window only.
    ui.SetNextWindowSizeConstraints(place.minSize, place.maxSize);
}

void DrawDesignGrid(IUIContext& ui, UIPanel& panel)
{
    const float wheel = ui.GetIO().MouseWheel;
    // One notch takes 1.0 to 1.1; from 4.95 it stops at 5.
    if (wheel != 0.0f && ui.IsWindowHoveredSimple())
        panel.gridScale = Limited(panel.gridScale + wheel * kGridZoomPerNotch, kMinGridScale, kMaxGridScale);
    // The scale is limited again because a value that the wheel has not touched may lie outside
    // the range.
    if (*Var::uiEditorMode)
        DrawCanvasGrid(ui.GetWindowDrawList(),
                       UsableUIScale() * Limited(panel.gridScale, kMinGridScale, kMaxGridScale));
}

void Select(int panelIndex, int elementIndex)
{
    g_canvasUI.selectedPanel = panelIndex;
    g_canvasUI.selectedElement = elementIndex;
}

void DrawElements(IUIContext& ui, int panelIndex, const ImVec2& canvasScale)
{
    // The window's corner, moved along when the user scrolls.
    const ImVec2 origin = ui.GetCursorScreenPos() - ui.GetCursorPos();

    // Ids repeat in duplicated panels and hand-written layouts, so elements are told apart by their slots.
    const auto& elements = panels[panelIndex].elements;
    for (int slot = 0; slot < std::ssize(elements); ++slot)
    {
        if (!elements[slot])
            continue;
        const ScopedID scope(ui, slot);
        // The id that the element reports is ignored, since it may not be unique, whereas panel
        // and slot together are. Both are captured by value, so the callback does not depend on
        // the loop variable.
        elements[slot]->Draw(canvasScale, origin, [panelIndex, slot](const std::string&) { Select(panelIndex, slot); });
    }
}

void DrawPanel(IUIContext& ui, int panelIndex, const ImVec2& canvasScale, const ImVec2& canvasOrigin)
{
    UIPanel& panel = panels[panelIndex];
    // Must come before the window opens: the placement applies to the next window, and the title
    // below needs the windowKey that is stored here.
    PlaceNextWindow(ui, panelIndex, canvasScale, canvasOrigin);

    const ScopedAlpha alpha(ui, Fraction(panel.style.alpha));
    StyleScope look(ui);
    look.Color(ImGuiCol_WindowBg, *Var::darkStyle ? panel.style.bgColor : kLightBackground)
        .Var(ImGuiStyleVar_WindowRounding, Length(panel.style.rounding))
        .Var(ImGuiStyleVar_WindowPadding, Length(canvasScale * panel.style.padding));

    // The key is appended after the cut, so a long name cannot push it out.
    const std::string title = std::string(Utf8Prefix(Translated(panel.name), kMaxTitleLength)) + panel.windowKey;
    const ScopedWindow window(ui, title, nullptr, PanelWindowFlags(panel));
    if (!window)
        return;

    panel.windowPos = ui.GetCurrentWindowPos();
    panel.windowSize = ui.GetCurrentWindowSize();
    // A drag or resize by the user flows back into the panel here. Static panels are placed anew
    // on every frame, so they have nothing to take over.
    if (!panel.isStatic)
        AdoptWindowGeometry(panel, canvasScale);
    if (panelIndex == g_canvasUI.selectedPanel && *Var::showCanvasGrid)
        DrawDesignGrid(ui, panel);
    // Selects the panel itself before its elements are drawn, so an element that takes the same
    // click can replace the -1 with its slot.
    if (ui.IsMouseClicked(ImGuiMouseButton_Left) && ui.IsWindowHoveredSimple())
        Select(panelIndex, -1);
    DrawElements(ui, panelIndex, canvasScale);
}

/// The window as last drawn; for a panel that is yet to be placed, where it is about to be.
ScreenRect AreaOf(const UIPanel& panel)
{
    // An empty key means that the panel was never drawn, so windowPos and windowSize hold no
    // measured values yet.
    if (panel.windowKey.empty() || panel.needsReposition)
        return {panel.position * UsableUIScale(), panel.size * UsableUIScale()};
    return {panel.windowPos, panel.windowSize};
}

bool Contains(const ScreenRect& rect, const ImVec2& point)
{
    const ImVec2 within = point - rect.pos;
    return within.x >= 0.0f && within.y >= 0.0f && within.x <= rect.size.x && within.y <= rect.size.y;
}

} // namespace

void CanvasUI::DrawAllPanels(const ImVec2& canvasScale, const ImVec2& canvasOrigin)
{
    IUIContext& ui = *g_UIContext;

    // A minimised window has no area. Squeezing the panels into it would overwrite their geometry.
    const ImVec2 display = ui.GetIO().DisplaySize;
    if (display.x <= 0.0f || display.y <= 0.0f)
        return;

    SceneObjectsElement::ReleaseCamera();
    // Actions run between panels and may resize the list. Hence the index, and the size read anew
    // at each step, where an iterator could dangle.
    for (int i = 0; i < std::ssize(panels); ++i)
        if (panels[i].visible)
            DrawThenAct([&] { DrawPanel(ui, i, canvasScale, canvasOrigin); });
}

void CanvasUI::DrawAllElements(const ImVec2& canvasScale, const ImVec2& canvasOrigin)
{
    DrawThenAct([&] {
        for (const auto& element : g_canvasUI.elements)
            if (element)
                element->Draw(canvasScale, canvasOrigin, SelectElementById);
    });
}

void SelectElementById(const std::string& id)
{
    FindElementById(id, g_canvasUI.selectedPanel, g_canvasUI.selectedElement);
}

void ClearElementOutlines()
{
    for (UIPanel& panel : panels)
        for (const auto& element : panel.elements)
            if (element)
                element->selected = false;
}

void DrawCanvasGrid(ImDrawList* drawList, float step)
{
    const float spacing = step * kGridSpacing;
    // A step of 1 gives 20 pixels; a step of 0.04 gives 0.8 and draws nothing. The negated test
    // also rejects NaN, and a spacing of zero would keep the loops below from ending.
    if (!*Var::showCanvasGrid || !(spacing >= 1.0f))
        return;

    const ImVec2 corner = g_UIContext->GetWindowPos();
    const ImVec2 size = g_UIContext->GetWindowSize();
    for (float x = 0.0f; x < size.x; x += spacing)
        drawList->AddLine(corner + ImVec2(x, 0.0f), corner + ImVec2(x, size.y), kGridColor);
    for (float y = 0.0f; y < size.y; y += spacing)
        drawList->AddLine(corner + ImVec2(0.0f, y), corner + ImVec2(size.x, y), kGridColor);
}

void HidePanelOnOutsideClick(const std::string& panelName)
{
    if (!g_UIContext->IsMouseClicked(ImGuiMouseButton_Left))
        return;

    const ImVec2 mouse = g_UIContext->GetMousePos();
    const auto wasClicked = [&](const UIPanel& panel) {
        // A hidden panel keeps the area of its last drawing, so visibility is checked before a hit
        // counts.
        return panel.visible && panel.name == panelName && Contains(AreaOf(panel), mouse);
    };
    if (std::ranges::any_of(panels, wasClicked))
        return;

    for (UIPanel& panel : panels)
        if (panel.name == panelName)
            panel.visible = false;
}
