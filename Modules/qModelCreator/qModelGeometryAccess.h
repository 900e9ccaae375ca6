#pragma once

#include "qVertex.h"

#include <glm/mat4x4.hpp>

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

    /// Whether there is an object with a mesh that has both vertices and indices.
    bool IsComplete() const { return object && mesh && vertices && indices && !vertices->empty() && !indices->empty(); }

    bool operator==(const ModelGeometryAccess&) const = default;
};

/// The selected object's mesh; all pointers are null when nothing is selected.
QMODELCREATOR_API ModelGeometryAccess GetSelectedMeshData();
