#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

struct ImDrawList;
struct ImVec2;

/// The gizmo that moves, turns and scales the pontic.
struct PrimitiveGizmo
{
    enum Operation : int
    {
        Translate = 0,
        Rotate = 1,
        Scale = 2,
    };

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; ///< Not used: the three axes hold the rotation.
    glm::vec3 scale{1.0f};
    glm::vec3 axisX{1.0f, 0.0f, 0.0f};
    glm::vec3 axisY{0.0f, 1.0f, 0.0f};
    glm::vec3 axisZ{0.0f, 0.0f, 1.0f};
    bool dragging[3] = {};         ///< The handle or ring of that axis is held.
    glm::vec3 dragAnchor{0.0f};    ///< Where the held handle was last hit.
    glm::vec3 ringDirection{0.0f}; ///< From the centre to where the held ring was last hit.
    int operation = Translate;
    float size = 1.0f; ///< Not used: "gizmoGlobalScale_pontic" sizes the gizmo.
};

extern PrimitiveGizmo g_primitiveGizmo;

/// In `ToolMode::Pontic`, draws and drags `gizmo`, then copies its placement to `currentPontic` and to the
/// "prim_guizmo_" variables.
QEDITOR_API void DrawPrimitiveGizmo(PrimitiveGizmo& gizmo, ImDrawList* drawList, const ImVec2& displaySize);
