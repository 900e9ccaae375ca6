#pragma once

#include "qRay.h"

#include <optional>

// A left click in the 3D view belongs to the selection and the current tool only if no gizmo wants it. Some gizmos
// learn of the press only while they are drawn, so a click waits a frame before it is handed out.

/// A left press and release, outside the UI, between which the cursor stayed put.
struct ViewportClick
{
    Ray ray;
    bool withControl = false;
};

/// For a gizmo that starts a drag: the press under way is no click.
QMODELCREATOR_API void ClaimViewportClick();

/// Feed the mouse's events to these, with GLFW's arguments.
void TrackViewportButton(int button, int action, int mods);
void TrackViewportCursor(double x, double y);

/// Call once a frame. Gives each unclaimed click once, after every gizmo has had its turn.
std::optional<ViewportClick> TakeViewportClick();
