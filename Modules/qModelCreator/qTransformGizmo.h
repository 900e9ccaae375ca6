#pragma once

#include "qGizmoGeometry.h"

/// Where the move-and-turn gizmo of the selection is, and which of its parts show and can be picked.
struct GizmoVisibilityState
{
    glm::vec3 center{0.0f};
    bool rings[3] = {true, true, true};
    bool handles[3] = {true, true, true};
};

QMODELCREATOR_API extern GizmoVisibilityState g_GizmoVisibility;

/// Multiplies "rotation_guizmo_scale" to give the size of the rings.
QMODELCREATOR_API extern float globalGuizmoScale;

QMODELCREATOR_API extern bool isGizmoActive; ///< A handle or a ring is being dragged.
QMODELCREATOR_API extern bool isTranslating; ///< It is a handle.

/// A handle or a ring of the gizmo, or neither.
struct GizmoPart
{
    int axis = kNoGizmoAxis;
    bool isHandle = false;

    explicit operator bool() const { return axis != kNoGizmoAxis; }
    bool operator==(const GizmoPart&) const = default;
};

/// The showing part that `ray` meets. A handle goes before a ring.
QMODELCREATOR_API GizmoPart PickTransformGizmo(const Ray& ray);

/// Moves the gizmo to the selected object and draws it, if both `allowed` and "draw_guizmo" hold. A gizmo that is not
/// drawn cannot be picked either.
void UpdateTransformGizmo(bool allowed);
