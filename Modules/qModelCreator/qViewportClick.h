#pragma once

// A left click in the 3D view belongs to the selection and the current tool only if no gizmo wants it. So it counts
// at the release, when every gizmo has seen the press.

/// For a gizmo that starts a drag: the press under way is no click.
QMODELCREATOR_API void ClaimViewportClick();

/// Takes a button event with GLFW's numbers. True for a left release that completes an unclaimed click.
bool TrackViewportButton(int button, int action);

/// Takes a cursor event. A press from which the cursor wanders off is no click.
void TrackViewportCursor(double x, double y);
