/*
 * Gathers pointers to an object's mesh with its matrix and revision, and uses them to place
 * vertices in the world and measure them. Nothing is copied from the mesh, so a record is cheap to
 * make each frame.
 */
#include "qModelGeometryAccess.h"

#include "qModelObject.h"
#include "qSelectionManager.h"
#include "qVectorMath.h"

#include <glm/gtc/matrix_inverse.hpp>

// The inverse transpose keeps normals upright under uneven scale: scaling x by 2 takes (1, 1, 0)
// to (0.5, 1, 0), before `Normal` restores its length.
VertexPlacer::VertexPlacer(const glm::mat4& modelMatrix)
    : m_model(modelMatrix), m_normal(glm::inverseTranspose(glm::mat3(modelMatrix)))
{
}

glm::vec3 VertexPlacer::Normal(const qgeom::nsVertex& vertex) const
{
    return DirectionOf(m_normal * vertex.normal).value_or(glm::vec3(0.0f));
}

ModelGeometryAccess GetMeshData(ModelObject* object)
{
    if (!object)
        return {};
    StaticMesh* mesh = object->model.getMesh();
    return {object, mesh, object->getModelMatrix(), &mesh->getVertices(), &mesh->getIndices(), mesh->getRevision()};
}

ModelGeometryAccess GetSelectedMeshData()
{
    return GetMeshData(g_SelectionManager.Current());
}

Bounds TightWorldBounds(const ModelGeometryAccess& geometry)
{
    // A cache that needs no reset: its key holds the mesh's revision, a stamp that no other geometry ever has.
    static ModelGeometryAccess lastGeometry;
    static Bounds lastBounds;
    if (!geometry.vertices)
        return {};
    if (geometry == lastGeometry)
        return lastBounds;

    const VertexPlacer placer(geometry.modelMatrix);
    Bounds bounds;
    for (const qgeom::nsVertex& vertex : *geometry.vertices)
    {
        if (const glm::vec3 position = placer.Position(vertex); AllFinite(position))
            bounds.Add(position);
    }
    // One entry only: asking about two objects in turn measures both again each time.
    lastGeometry = geometry;
    return lastBounds = bounds;
}
