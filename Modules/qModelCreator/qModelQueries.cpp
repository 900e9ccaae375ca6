/*
 * Answers questions about the cursor, the selected object and the build with plain values, falling
 * back to zeros where there is nothing to measure.
 */
#include "qModelQueries.h"

#include "qBuildInfo.h"
#include "qModelGeometryAccess.h"
#include "qModelObject.h"
#include "qPicking.h"
#include "qPlanes.h"
#include "qSelectionManager.h"

Vec3 getMousePos()
{
    const Ray ray = GetCameraRayFromCursor();
    if (const std::optional<SurfaceHit> hit = PickSurface(ray))
        return ToVec3(hit->point);

    glm::vec3 onGround(0.0f);
    // The ground is the plane y = 0.
    IntersectRayWithPlane(ray, glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f), onGround);
    return ToVec3(onGround);
}

Vec3 GetModelOrigin()
{
    const ModelObject* object = g_SelectionManager.Current();
    return object ? ToVec3(object->transform.getPosition()) : Vec3{};
}

float GetSelectedObjectLowestY(bool worldCoords)
{
    const ModelGeometryAccess geometry = GetSelectedMeshData();
    if (!geometry.mesh)
        return 0.0f;
    // The world box is measured from the vertices, since a rotated model's transformed box can
    // reach below its lowest vertex.
    const Bounds bounds = worldCoords ? TightWorldBounds(geometry) : geometry.mesh->getBounds();
    return bounds.IsEmpty() ? 0.0f : bounds.min.y;
}

std::string GetBuildCode()
{
    return g_BuildCode;
}
