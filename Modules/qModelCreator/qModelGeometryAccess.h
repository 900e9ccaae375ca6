#pragma once

#include "qBounds.h"
#include "qVertex.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

class ModelObject;
class StaticMesh;

/// A look at an object's mesh. It owns nothing: a record kept beyond the frame may be compared with a fresh one, but
/// not read through.
struct ModelGeometryAccess
{
    ModelObject* object = nullptr;
    StaticMesh* mesh = nullptr;
    glm::mat4 modelMatrix{1.0f};
    const std::vector<qgeom::nsVertex>* vertices = nullptr;
    const std::vector<unsigned int>* indices = nullptr;
    std::uint64_t revision = 0; ///< Of the mesh. With it, equal records mean that nothing has changed.

    /// Whether there is an object with a mesh that has both vertices and indices.
    bool IsComplete() const { return object && mesh && vertices && indices && !vertices->empty() && !indices->empty(); }

    bool operator==(const ModelGeometryAccess&) const = default;
};

/// Takes vertices from a model's own space into the world.
class QMODELCREATOR_API VertexPlacer
{
public:
    explicit VertexPlacer(const glm::mat4& modelMatrix);

    glm::vec3 Position(const qgeom::nsVertex& vertex) const { return m_model * glm::vec4(vertex.position, 1.0f); }
    /// Of unit length, or zero where the vertex or a flattening scale leaves no direction.
    glm::vec3 Normal(const qgeom::nsVertex& vertex) const;

private:
    glm::mat4 m_model;
    glm::mat3 m_normal;
};

/// The mesh of `object`; all pointers are null when `object` is.
QMODELCREATOR_API ModelGeometryAccess GetMeshData(ModelObject* object);

/// The selected object's mesh; all pointers are null when nothing is selected.
QMODELCREATOR_API ModelGeometryAccess GetSelectedMeshData();

/// The tightest box around the finite vertices of a fresh record, in the world. Asking again about the same mesh in
/// the same place costs nothing.
QMODELCREATOR_API Bounds TightWorldBounds(const ModelGeometryAccess& geometry);
