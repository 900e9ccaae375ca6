#pragma once

#include "qTexture.h"
#include "qVertex.h"

#include <string>
#include <vector>

struct M_Material;

/// One mesh of an imported model.
struct MeshData
{
    std::vector<qgeom::nsVertex> vertices; ///< In the mesh's own coordinates: node transforms are not applied.
    std::vector<unsigned int> indices;     ///< Face after face.
    std::vector<Texture> textures;         ///< The importer leaves this empty.
    const M_Material* material = nullptr;  ///< Points into the material service; may be null.
    std::string name;                      ///< The name of the scene node that holds the mesh.
    std::vector<unsigned int> faceSizes;   ///< Indices in each face; empty when every face is a triangle.
};
