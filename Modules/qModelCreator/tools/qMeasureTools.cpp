#include "tools/qMeasureTools.h"

#include "qCamera.h"
#include "qModelGeometryAccess.h"
#include "qScene.h"
#include "qVectorMath.h"
#include "qWorldPainter.h"

BoundsInfoOverlay g_BoundsInfo;
DistanceInfo g_DistanceInfo;

namespace
{

constexpr ImU32 kMeasureColor = 0xFF1E9BFF;
constexpr ImU32 kBoxColor = 0x90FFFFFF;
constexpr float kMeasureThickness = 2.0f;
constexpr float kEndRadius = 4.5f;

/// An end of the measurement, in its object's own space.
struct SurfacePoint
{
    ObjectId object;
    glm::vec3 position;
};

std::vector<SurfacePoint> distanceEnds;

void DrawBox(const WorldPainter& painter, const Bounds& box)
{
    const auto corner = [&](int bits) { return glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4)); };
    for (int from = 0; from < 8; ++from)
    {
        for (const int axisBit : {1, 2, 4})
        {
            if (!(from & axisBit))
                painter.Line(corner(from), corner(from | axisBit), kBoxColor, 1.0f);
        }
    }
}

/// Marks the edge along `axis` that passes through `corner`, and gives its middle.
glm::vec3 MarkEdge(const WorldPainter& painter, const Bounds& box, const glm::vec3& corner, int axis)
{
    glm::vec3 from = corner;
    glm::vec3 to = corner;
    from[axis] = box.min[axis];
    to[axis] = box.max[axis];
    painter.Line(from, to, kAxisColors[axis], kMeasureThickness);
    return glm::mix(from, to, 0.5f);
}

/// The ends in the world. Those whose object has left the scene are dropped.
std::vector<glm::vec3> LocateDistanceEnds()
{
    std::erase_if(distanceEnds, [](const SurfacePoint& end) { return !g_scene.Find(end.object); });
    std::vector<glm::vec3> points;
    for (const SurfacePoint& end : distanceEnds)
        points.emplace_back(g_scene.Find(end.object)->getModelMatrix() * glm::vec4(end.position, 1.0f));
    return points;
}

} // namespace

void UpdateBoundsTool()
{
    const Bounds box = TightWorldBounds(GetSelectedMeshData());
    if (box.IsEmpty())
    {
        ResetBoundsTool();
        return;
    }
    const WorldPainter painter = WorldPainter::Background();
    DrawBox(painter, box);

    // The figures go on the edges that meet in the bottom corner nearest to the camera.
    glm::vec3 corner = glm::mix(box.min, box.max, glm::greaterThan(camera.GetPosition(), box.Center()));
    corner.y = box.min.y;
    const glm::vec3 size = box.Size();
    g_BoundsInfo = {.visible = true,
                    .sizeX = size.x,
                    .sizeY = size.y,
                    .sizeZ = size.z,
                    .labelPosX = MarkEdge(painter, box, corner, 0),
                    .labelPosY = MarkEdge(painter, box, corner, 1),
                    .labelPosZ = MarkEdge(painter, box, corner, 2)};
}

void ResetBoundsTool()
{
    g_BoundsInfo = {};
}

void AddDistancePoint(const SurfaceHit& hit)
{
    const glm::vec3 position = glm::inverse(hit.object->getModelMatrix()) * glm::vec4(hit.point, 1.0f);
    if (!AllFinite(position))
        return;
    if (distanceEnds.size() == 2)
        distanceEnds.clear();
    distanceEnds.push_back({hit.object->getID(), position});
}

void UpdateDistanceTool()
{
    const std::vector<glm::vec3> ends = LocateDistanceEnds();
    const WorldPainter painter = WorldPainter::Background();
    for (const glm::vec3& end : ends)
        painter.DrawList().AddCircleFilled(painter.Project(end), kEndRadius, kMeasureColor);

    g_DistanceInfo = {};
    if (ends.size() == 2)
    {
        painter.Line(ends[0], ends[1], kMeasureColor, kMeasureThickness);
        // A label runs to the right of its position, so only at the right end does the line stay out of it.
        const bool firstIsRight = painter.Project(ends[0]).x > painter.Project(ends[1]).x;
        g_DistanceInfo = {true, ends[firstIsRight ? 0 : 1], glm::distance(ends[0], ends[1])};
    }
}

void ResetDistanceTool()
{
    distanceEnds.clear();
    g_DistanceInfo = {};
}
