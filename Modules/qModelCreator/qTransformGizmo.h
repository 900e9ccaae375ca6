#pragma once

#include <glm/vec3.hpp>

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

/// Moves the gizmo to the selected object, decides which parts show, and draws them.
void UpdateTransformGizmo();
