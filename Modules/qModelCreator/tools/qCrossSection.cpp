#include "tools/qCrossSection.h"

#include "qPlanes.h"
#include "qScene.h"
#include "qToolVariables.h"

#include <algorithm>

CrossSection2DState g_Cross;

namespace
{

/// The object that the plane was last put into.
ObjectId centeredObject = kNoObject;

std::vector<SectionSegment> SliceNearPlane(const StaticMesh& mesh, const glm::mat4& modelMatrix)
{
    for (const float offset : {0.0f, -g_Cross.searchThickness, g_Cross.searchThickness})
    {
        auto segments = SliceMesh(mesh, modelMatrix, g_Cross.origin + g_Cross.normal * offset, g_Cross.normal);
        if (!segments.empty())
            return segments;
    }
    return {};
}

void CenterPlaneOn(const ModelGeometryAccess& geometry)
{
    const Bounds bounds = TightWorldBounds(geometry);
    if (!bounds.IsEmpty())
        g_Cross.origin = bounds.Center();
    g_Cross.dirty = g_Cross.refit = true;
    g_Cross.measuring = false;
    g_Cross.distance = 0.0f;
}

} // namespace

void rebuildSection(const ModelGeometryAccess& geometry)
{
    g_Cross.segments.clear();
    g_Cross.contours.clear();
    if (!g_scene.Contains(geometry.object))
        return;

    g_Cross.segments = SliceNearPlane(*geometry.object->model.getMesh(), geometry.modelMatrix);
    for (const std::vector<glm::vec3>& chain : ChainSegments(g_Cross.segments))
    {
        std::vector<glm::vec2>& contour = g_Cross.contours.emplace_back();
        for (const glm::vec3& point : chain)
            contour.push_back(worldToUV(point, g_Cross.origin, g_Cross.u, g_Cross.v));
    }
}

void UpdateCrossSectionTool()
{
    const ModelGeometryAccess geometry = GetSelectedMeshData();
    if (!geometry.object)
    {
        rebuildSection(geometry);
        g_Cross.dirty = true;
    }
    else if (geometry.object->getID() != centeredObject)
    {
        centeredObject = geometry.object->getID();
        CenterPlaneOn(geometry);
    }
}

void LeaveCrossSectionTool()
{
    std::ranges::fill(g_Cross.draggingArrow, false);
    std::ranges::fill(g_Cross.draggingRing, false);
    *Var::blockMouseScroll = false;
    *Var::blockMouseRotation = false;
}
