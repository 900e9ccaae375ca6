#pragma once

#include "qVectors.h"

#include <string>

// The designed panels as graphs and the console see them. A name stands for the first panel that has it. A missing
// panel is no error: nothing changes, and the result is zero or false.

/// The panel's index, or -1.
QEDITOR_API int FindPanelByName_Wrapper(const std::string& name);

/// Always 0.
QEDITOR_API float FindPanelByID_Wrapper(const std::string& panelId);

/// Returns whether the panel is visible now.
QEDITOR_API bool SetPanelVisibleByName(const std::string& name, bool visible);
QEDITOR_API bool IsPanelVisibleByName(const std::string& name);

// The panel's stored geometry, unscaled.
QEDITOR_API float GetPanelPosX(std::string name);
QEDITOR_API float GetPanelPosY(std::string name);
QEDITOR_API float GetPanelWidth(std::string name);
QEDITOR_API float GetPanelHeight(std::string name);

// The panel's window as it was last drawn, in screen pixels.
QEDITOR_API Vec2 GetPanelPositionByName(std::string name);
QEDITOR_API Vec2 GetPanelSizeByName(const std::string& name);

/// Moves the panel to a point given in screen pixels. A point that is not finite is refused.
QEDITOR_API bool SetPanelPositionByName(std::string name, float x, float y);

/// Outside design mode, hides the panel when the user clicks elsewhere.
QEDITOR_API void AutoHideTargetPanels(std::string panelName);

/// Appends a panel that lists the scene's objects.
QEDITOR_API void addSceneObjectsPanel();

/// Tells a click from a drag, in two calls. The first notes where the mouse is and gives false. The second gives true
/// if the mouse has *not* moved since and an object is selected, and then opens the panel "objectts_props" there.
QEDITOR_API bool HasMouseMoved();
