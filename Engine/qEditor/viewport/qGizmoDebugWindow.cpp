/*
 * Prints the camera position, the gizmo's centre, the distance between them, one handle point per
 * axis, the hovered axis and both camera matrices as text. Nothing is stored or changed here: each
 * call reads the camera, `g_GizmoVisibility` and `g_SelectionManager` afresh. The handle points
 * are worked out again from the centre and the camera position.
 */
#include "qCamera.h"
#include "qEditor.h"
#include "qEditorGlobals.h"
#include "qGizmoGeometry.h"
#include "qNumberText.h"
#include "qSelectionManager.h"
#include "qTransformGizmo.h"
#include "ui/qUIScopes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace
{

constexpr int kDecimals = 2;

void DrawPoint(IUIContext& ui, const std::string& caption, const glm::vec3& point)
{
    ui.Text(caption + '(' + JoinFixed({glm::value_ptr(point), 3}, ", ", kDecimals) + ')');
}

void DrawMatrix(IUIContext& ui, const char* caption, const glm::mat4& matrix)
{
    ui.Text(caption);
    // glm stores matrices by column, so each printed line is a column, not a row: the view
    // matrix's translation is the fourth line.
    for (int column = 0; column < 4; ++column)
        ui.Text(JoinFixed({glm::value_ptr(matrix[column]), 4}, " ", kDecimals));
}

std::string AxisName(int axis)
{
    return axis >= 0 && axis < 3 ? std::string(1, "XYZ"[axis]) : "None";
}

} // namespace

void UIEditor::GuizmoDebugInfo(bool show)
{
    if (!show)
        return;
    IUIContext& ui = *g_UIContext;
    const ScopedWindow window(ui, "Gizmo Debug Info");
    if (!window)
        return;

    const glm::vec3 gizmo = g_GizmoVisibility.center;
    DrawPoint(ui, "Camera Position: ", camera.GetPosition());
    DrawPoint(ui, "Gizmo Position:  ", gizmo);
    ui.Separator();

    const float distance = glm::distance(camera.GetPosition(), gizmo);
    ui.Text("Distance to Gizmo: " + FormatFixed(distance, kDecimals));
    ui.Separator();

    const float offset = GizmoHandleOffset(gizmo, camera.GetPosition());
    // One offset serves all three axes, added along the world axes: centre (1, 2, 3) and offset
    // 0.5 print (1.50, 2.00, 3.00) here.
    DrawPoint(ui, "Offset X Cube (Red):   ", gizmo + glm::vec3(offset, 0.0f, 0.0f));
    DrawPoint(ui, "Offset Y Cube (Green): ", gizmo + glm::vec3(0.0f, offset, 0.0f));
    DrawPoint(ui, "Offset Z Cube (Blue):  ", gizmo + glm::vec3(0.0f, 0.0f, offset));
    ui.Separator();

    ui.Text("Hovered Axis: " + AxisName(g_SelectionManager.hoveredAxis));
    ui.Separator();

    DrawMatrix(ui, "View Matrix:", camera.GetViewMatrix());
    DrawMatrix(ui, "Projection Matrix:", camera.GetProjectionMatrix());
}
