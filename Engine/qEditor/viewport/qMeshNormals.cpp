/*
 * Draws lines along the vertex normals of the selected mesh, and turns that mesh inside out. Both
 * functions start from `GetSelectedMeshData` and do nothing when the geometry is incomplete.
 * Drawing reads the vertices in place, while flipping changes copies and hands both to `setData`
 * together.
 */
#include "viewport/qMeshNormals.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qModelGeometryAccess.h"
#include "qStaticMesh.h"
#include "qToolMode.h"
#include "ui/IUIContext.h"
#include "viewport/qGizmoFrame.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr ImU32 kNormalColor = 0xFFFFFF00;

/// From 1 to `vertexCount`, whatever `maxLines` holds.
std::size_t VertexStep(std::size_t vertexCount, float maxLines)
{
    const float count = static_cast<float>(vertexCount);
    const float step = count / maxLines;
    // Rounding down can draw more lines than the maximum: 10000 vertices and 3000 lines give step
    // 3, so 3334 lines. A maximum of 0 gives an infinite step, cut to the vertex count, so one
    // line is left.
    return step > 1.0f ? static_cast<std::size_t>(std::min(step, count)) : 1;
}

} // namespace

void DrawN()
{
    if (current_tool_Mode != ToolMode::Normals || *Var::hideNormals)
        return;
    const ModelGeometryAccess geometry = GetSelectedMeshData();
    if (!geometry.IsComplete())
        return;

    const auto& vertices = *geometry.vertices;
    const float length = glm::length(TightWorldBounds(geometry).Size()) * *Var::normalsLength;
    const float thickness = *Var::normalsThickness;
    const std::size_t step = VertexStep(vertices.size(), *Var::normalsMaxLines);
    const VertexPlacer placer(geometry.modelMatrix);
    const WorldPainter painter = PainterFor(g_UIContext->GetBackgroundDrawList());
    for (std::size_t i = 0; i < vertices.size(); i += step)
    {
        const glm::vec3 root = placer.Position(vertices[i]);
        painter.Line(root, root + placer.Normal(vertices[i]) * length, kNormalColor, thickness);
    }
}

void FlipSelectedObjectNormals()
{
    const ModelGeometryAccess geometry = GetSelectedMeshData();
    if (!geometry.IsComplete())
        return;

    std::vector<qgeom::nsVertex> vertices = *geometry.vertices;
    for (qgeom::nsVertex& vertex : vertices)
        vertex.normal = -vertex.normal;

    std::vector<unsigned int> indices = *geometry.indices;
    // Swapping two corners reverses a triangle's winding, which has to agree with the negated
    // normals. The bound leaves out an incomplete last triangle and holds for an empty list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);

    geometry.mesh->setData(std::move(vertices), std::move(indices));
}
