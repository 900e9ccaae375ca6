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

/// The size of the gizmo's rings and the drag of one of its parts, as a new process has them: the rings at the size
/// that "rotation_guizmo_scale" gives, and nothing dragged.
struct TransformGizmoState
{
    float scale = 1.0f;         ///< Multiplies "rotation_guizmo_scale" to give the size of the rings.
    bool isActive = false;      ///< A handle or a ring is being dragged.
    bool isTranslating = false; ///< It is a handle.
};

QMODELCREATOR_API extern TransformGizmoState g_TransformGizmo;

QMODELCREATOR_API extern float& globalGuizmoScale; ///< `g_TransformGizmo.scale`.
QMODELCREATOR_API extern bool& isGizmoActive;      ///< `g_TransformGizmo.isActive`.
QMODELCREATOR_API extern bool& isTranslating;      ///< `g_TransformGizmo.isTranslating`.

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
