#pragma once

#include "ui/qElement.h"

#include <string>
#include <vector>

/// Draws the designed interface and holds the designer's selection. Its operations work on `panels` and on the one
/// instance, `g_canvasUI`.
class CanvasUI
{
public:
    /// Draws every visible panel with its elements. What a click or an edit sets off runs once its panel is drawn,
    /// so a script may change `panels` freely.
    static void DrawAllPanels(const ImVec2& canvasScale, const ImVec2& canvasOrigin);

    /// Draws the "UI Editor" window.
    static void DrawEditor(const ImVec2& canvasScale, const ImVec2& canvasOrigin);

    /// Draws the canvas's own elements.
    static void DrawAllElements(const ImVec2& canvasScale, const ImVec2& canvasOrigin);

    std::vector<std::unique_ptr<UIElement>> elements; ///< Drawn outside any panel.
    int selectedPanel = -1;                           ///< An index into `panels`, or -1. May be stale: check it.
    int selectedElement = -1;                         ///< An index into that panel's elements, likewise.
    bool wasDesigning = false; ///< The last frame was in design mode; leaving it takes the outlines off.
    ImVec2 checkedDisplay;     ///< The display size that the "UI Editor" window was last checked against.
    std::string
        copiedScriptReference; ///< The script that the content browser copied last, for the inspectors to paste.
};

extern CanvasUI& g_canvasUI;

/// Selects the first element with that id; an unknown id changes nothing.
void SelectElementById(const std::string& id);

/// Takes the outline off every element of every panel. The designer's selection stays.
void ClearElementOutlines();

/// Draws lines `step` * 20 pixels apart over the current window, while "ui_show_greed_canvas" is on.
void DrawCanvasGrid(ImDrawList* drawList, float step);

/// Hides every panel of that name if the left button went down this frame outside all the visible ones.
void HidePanelOnOutsideClick(const std::string& panelName);
