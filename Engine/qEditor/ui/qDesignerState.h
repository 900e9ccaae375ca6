#pragma once

#include "ui/qCanvas.h"
#include "ui/qElementActions.h"
#include "ui/qPanel.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// In design mode the element drawn last under the pointer takes it, whatever Dear ImGui's items make of the press.
/// An element cannot know in its own turn what is drawn after it, so it goes by where the elements lay in the last
/// frame, and by the pointer as it is now.
struct DesignPointer
{
    struct Place
    {
        const UIElement* element;
        ImVec2 window; ///< Its window's corner, which tells the windows apart: only one of them is under the pointer.
        ImVec2 min;
        ImVec2 max;
    };

    double frameTime = -1.0;
    std::vector<Place> lastFrame;
    std::vector<Place> thisFrame;
    const UIElement* grabbed = nullptr; ///< Took the last left press; it moves while the button is held.
};

/// What the inspectors of every element share.
struct InspectorState
{
    /// The scripts that `DrawScriptPicker` offers, listed at its first call.
    std::optional<std::vector<std::string>> pickableScripts;
};

/// The one throttle of all float sliders, and its clock.
struct SliderScripts
{
    std::function<ScriptThrottle::Clock::time_point()> now = ScriptThrottle::Clock::now;
    std::optional<ScriptThrottle> throttle; ///< Starts when the first slider shows.
};

/// The designed interface and what its designer and widgets keep between frames, as a new process has it: no panels,
/// no element of the canvas's own and nothing selected, no translation, nothing changed to save, the scripts not yet
/// listed for the inspectors, no element under the design pointer, and the sliders' pause on the steady clock and not
/// yet started. Host thread only.
struct DesignerState
{
    std::vector<UIPanel> panels;                                    ///< Also `panels`.
    CanvasUI canvas;                                                ///< Also `g_canvasUI`.
    std::unordered_map<std::string, std::string> labelTranslations; ///< Also `g_labelTranslations`.
    std::unordered_set<std::string> uiStateDirty;                   ///< Also `g_uiStateDirty`.
    InspectorState inspectors;
    DesignPointer pointer;
    SliderScripts sliderScripts;
};

extern DesignerState g_designer;
