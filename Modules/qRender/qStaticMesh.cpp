/*
 * Takes in geometry and makes it fit to draw: setData stores the vectors, marks a new revision,
 * drops unusable triangles and measures the bounds. The constructor goes the same way, so both
 * keep the same rules.
 */
#include "qStaticMesh.h"

#include "qVectorMath.h"

#include <algorithm>

namespace
{

void DropBrokenTriangles(std::vector<unsigned int>& indices, std::size_t vertexCount)
{
    // Compacts in place: kept never runs ahead of first, so no unread index is overwritten. Of 7
    // indices, the last one is left out as an incomplete triangle.
    std::size_t kept = 0;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
    {
        if (std::max({indices[first], indices[first + 1], indices[first + 2]}) >= vertexCount)
            continue;
        for (std::size_t corner = 0; corner < 3; ++corner)
            indices[kept++] = indices[first + corner];
    }
    indices.resize(kept);
}

} // namespace

StaticMesh::StaticMesh(std::vector<qgeom::nsVertex> vertices, std::vector<unsigned int> indices)
{
    setData(std::move(vertices), std::move(indices));
}

void StaticMesh::setData(std::vector<qgeom::nsVertex> vertices, std::vector<unsigned int> indices)
{
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    m_revision.Renew();
    DropBrokenTriangles(m_indices, m_vertices.size());

    m_bounds = {};
    for (const qgeom::nsVertex& vertex : m_vertices)
    {
        // One NaN or infinite position would otherwise spoil the bounds of the whole mesh.
        if (AllFinite(vertex.position))
            m_bounds.Add(vertex.position);
    }
}
