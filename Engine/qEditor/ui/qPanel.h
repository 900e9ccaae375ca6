#pragma once

#include "ui/qElement.h"

#include <vector>

/// One window of the designed interface, with the elements it owns. Geometry is stored unscaled.
struct QEDITOR_API UIPanel
{
    UIPanel() = default;
    /// A duplicate: takes the name, the geometry, `style`, `extraFlags` and a clone of every element. The rest, `id`
    /// and the window switches included, has its default.
    UIPanel(const UIPanel& source);
    UIPanel(UIPanel&&) noexcept = default;
    UIPanel& operator=(UIPanel&&) noexcept = default;

    std::string name; ///< The window's title, before translation.
    ImVec2 position;  ///< On the screen; a static panel's is relative to the canvas origin.
    ImVec2 size;
    bool isStatic = false; ///< The user can neither move nor resize the window.
    std::string id;
    ImVec2 minSize;
    ImVec2 maxSize;       ///< An axis of 0 is limited by the display alone.
    UIElementStyle style; ///< Panels read `bgColor`, `rounding`, `padding` and `alpha`.
    ImGuiWindowFlags extraFlags = 0;
    ImVec2 windowPos; ///< In screen pixels, as last drawn.
    ImVec2 windowSize;
    bool hasInitialPosition = false; ///< The geometry has been read back from the window.
    bool borderless = false;         ///< Stands in for the seven window switches below.
    bool visible = true;
    bool needsReposition = false; ///< The next draw moves the window to `position` and `size`.
    bool noTitleBar = false;
    bool noResize = false;
    bool noMove = false;
    bool noScrollbar = false;
    bool noCollapse = false;
    bool noBackground = false;
    bool HorisontalScrollbar = false;                 ///< Spelled as in layout files.
    std::vector<std::unique_ptr<UIElement>> elements; ///< In draw order. Null slots are skipped.
    float lastUiScale = 1.0f;                         ///< A change of this scale or the next places the window anew.
    ImVec2 lastCanvasScale{1.0f, 1.0f};
    float gridScale = 1.0f; ///< The zoom of the designer's grid.
    std::string windowKey;  ///< Identifies the window last placed for this panel; empty until it is drawn.
};

/// The designed interface, in drawing order and file order.
QEDITOR_API extern std::vector<UIPanel>& panels;

/// The first panel of that name, or null. The pointer lasts until `panels` changes.
QEDITOR_API UIPanel* FindPanelByName(const std::string& name);
/// The first panel with that id, or null.
QEDITOR_API UIPanel* FindPanelByID(const std::string& id);

/// Finds the first element of that name over all panels. On a miss the indexes are left alone.
QEDITOR_API bool FindElementByName(const std::string& name, int& panelIndex, int& elementIndex);
/// Like `FindElementByName`, by id.
bool FindElementById(const std::string& id, int& panelIndex, int& elementIndex);

/// `base`, or the first of "base##1", "base##2", ... that no panel has as its name. The UI hides the suffix.
std::string MakeUniquePanelName(const std::string& base);
/// Like `MakeUniquePanelName`, over the panels' ids.
std::string MakeUniquePanelId(const std::string& base);
/// Like `MakeUniquePanelName`, over the ids of all elements of all panels.
std::string MakeUniqueElementId(const std::string& base);

/// The text before the first '#'.
std::string StripLabelId(const std::string& label);
/// `base`, or the first of "base 1", "base 2", ... that no button or checkbox of `panel` shows.
std::string MakeUniqueLabel(const UIPanel& panel, const std::string& base);
