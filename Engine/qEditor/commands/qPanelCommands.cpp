/*
 * Gives access by name to the shared list of panels: their visibility, geometry and position.
 * HasMouseMoved builds on the setters to open the properties panel at a click, and holds the only
 * state kept here between calls.
 */
#include "commands/qPanelCommands.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qGameplay.h"
#include "qVectorMath.h"
#include "ui/IUIContext.h"
#include "ui/qCanvas.h"
#include "ui/qPanel.h"
#include "ui/qSceneElements.h"

#include <cmath>
#include <optional>
#include <utility>

namespace
{

constexpr const char* kObjectPropertiesPanel = "objectts_props";
constexpr float kClickTolerance = 0.1f; // Pixels.

/// Holds a value between the two calls of `HasMouseMoved`.
std::optional<ImVec2> g_clickStart;

// The member pointer lets one lookup serve the stored geometry and the drawn window alike.
Vec2 PanelGeometry(const std::string& name, ImVec2 UIPanel::*field)
{
    const UIPanel* panel = FindPanelByName(name);
    return panel ? Vec2{(panel->*field).x, (panel->*field).y} : Vec2{};
}

} // namespace

int FindPanelByName_Wrapper(const std::string& name)
{
    const UIPanel* panel = FindPanelByName(name);
    // The panels lie contiguously, so the pointer difference is the index.
    return panel ? static_cast<int>(panel - panels.data()) : -1;
}

float FindPanelByID_Wrapper(const std::string&)
{
    return 0.0f;
}

bool SetPanelVisibleByName(const std::string& name, bool visible)
{
    UIPanel* panel = FindPanelByName(name);
    if (!panel)
        return false;
    panel->visible = visible;
    return visible;
}

bool IsPanelVisibleByName(const std::string& name)
{
    const UIPanel* panel = FindPanelByName(name);
    return panel && panel->visible;
}

float GetPanelPosX(std::string name)
{
    return PanelGeometry(name, &UIPanel::position).x;
}

float GetPanelPosY(std::string name)
{
    return PanelGeometry(name, &UIPanel::position).y;
}

float GetPanelWidth(std::string name)
{
    return PanelGeometry(name, &UIPanel::size).x;
}

float GetPanelHeight(std::string name)
{
    return PanelGeometry(name, &UIPanel::size).y;
}

Vec2 GetPanelPositionByName(std::string name)
{
    return PanelGeometry(name, &UIPanel::windowPos);
}

Vec2 GetPanelSizeByName(const std::string& name)
{
    return PanelGeometry(name, &UIPanel::windowSize);
}

bool SetPanelPositionByName(std::string name, float x, float y)
{
    UIPanel* panel = FindPanelByName(name);
    // Undoes the canvas transform. With origin (100, 50) and scale 2, the screen point (300, 250)
    // becomes (100, 100). A zero scale gives a result that is not finite, which the check below
    // refuses.
    const ImVec2 position = (ImVec2(x, y) - g_canvas.lastOrigin) / g_canvas.lastScale;
    if (!panel || !AllFinite(position.x, position.y))
        return false;
    panel->position = position;
    panel->needsReposition = true;
    return true;
}

void AutoHideTargetPanels(std::string panelName)
{
    if (!*Var::uiEditorMode)
        HidePanelOnOutsideClick(panelName);
}

void addSceneObjectsPanel()
{
    // Appending keeps existing indices valid, but growth may move the panels, so pointers to them
    // must not be held across this call.
    UIPanel& panel = panels.emplace_back();
    panel.name = "Scene Objects";
    panel.id = "scene_objects_panel";
    panel.position = {20.0f, 20.0f};
    panel.size = {300.0f, 500.0f};
    panel.minSize = {200.0f, 200.0f};
    panel.maxSize = {1000.0f, 1000.0f};
    panel.borderless = panel.noResize = panel.noMove = panel.noScrollbar = panel.noCollapse = true;
    panel.style.padding = 6.0f;
    panel.elements.push_back(std::make_unique<SceneObjectsElement>());
}

bool HasMouseMoved()
{
    const ImVec2 mouse = g_UIContext->GetMousePos();
    if (!g_clickStart)
    {
        g_clickStart = mouse;
        return false;
    }

    // The start is cleared whatever the outcome, so a third call begins a new pair. From (100,
    // 100) to (100.05, 100) counts as a click, to (101, 100) as a drag.
    const ImVec2 travel = mouse - *std::exchange(g_clickStart, std::nullopt);
    if (!IsObjectSelected() || std::abs(travel.x) > kClickTolerance || std::abs(travel.y) > kClickTolerance)
        return false;
    SetPanelPositionByName(kObjectPropertiesPanel, mouse.x, mouse.y);
    SetPanelVisibleByName(kObjectPropertiesPanel, true);
    return true;
}
