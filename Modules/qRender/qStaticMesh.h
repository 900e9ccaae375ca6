#pragma once

#include "qBounds.h"
#include "qChangeStamp.h"
#include "qVertex.h"

#include <cstdint>
#include <vector>

/// An indexed list of triangles. It needs no OpenGL: the renderer uploads it when it first draws it.
class QRENDER_API StaticMesh
{
public:
    StaticMesh() = default;
    StaticMesh(std::vector<qgeom::nsVertex> vertices, std::vector<unsigned int> indices);

    /// Replaces the geometry. Triangles that are incomplete or name a missing vertex are dropped, so readers
    /// need not check.
    void setData(std::vector<qgeom::nsVertex> vertices, std::vector<unsigned int> indices);

    const std::vector<qgeom::nsVertex>& getVertices() const { return m_vertices; }
    /// Three for each triangle.
    const std::vector<unsigned int>& getIndices() const { return m_indices; }
    /// Around the finite vertices, in the mesh's own space.
    const Bounds& getBounds() const { return m_bounds; }
    /// Names this geometry among all meshes, and changes with `setData`: the key for anything derived from it.
    std::uint64_t getRevision() const { return m_revision.Value(); }

private:
    std::vector<qgeom::nsVertex> m_vertices;
    std::vector<unsigned int> m_indices;
    Bounds m_bounds;
    ChangeStamp m_revision;
};

/// The geometry of a scene object. The meshes of a file are merged into one.
class Model
{
public:
    explicit Model(StaticMesh mesh) : m_mesh(std::move(mesh)) {}

    /// Never null.
    StaticMesh* getMesh() { return &m_mesh; }
    const StaticMesh* getMesh() const { return &m_mesh; }
    int GetTotalTriangleCount() const { return static_cast<int>(m_mesh.getIndices().size() / 3); }

private:
    StaticMesh m_mesh;
};
