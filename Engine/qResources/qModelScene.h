#pragma once

#include "qVertex.h"

#include <string>
#include <vector>

struct aiMesh;
struct aiScene;

namespace Assimp
{
class Importer;
}

/// The reading of a model file that the model service and the import program share, so that a model comes out of
/// the import program just as it would out of an import in this process.

/// A mesh of a scene, and the name of the node that holds it.
struct SceneMesh
{
    const aiMesh* mesh;
    const char* nodeName;
};

/// Reads a model file's bytes as triangle meshes. `hint` is the extension of the format: ".stl", ".obj", ".ply",
/// ".fbx" or ".dae". Null, with `error` set, when there is no scene with a mesh. The scene belongs to `importer`.
const aiScene* ReadModelScene(Assimp::Importer& importer, std::vector<char>& bytes, const char* hint,
                              std::string& error);

/// Depth first, a node's own meshes before its children's. Node transforms are not applied.
std::vector<SceneMesh> ListSceneMeshes(const aiScene& scene);

/// Vertex `i` of the mesh, with the vertex's defaults for what the mesh lacks.
qgeom::nsVertex ConvertVertex(const aiMesh& mesh, unsigned int i);

/// The indices of every face, face after face.
std::size_t CountIndices(const aiMesh& mesh);
void CopyIndices(const aiMesh& mesh, unsigned int* indices);

/// The count of indices in each face, which is needed only when some face is no triangle: none are counted
/// otherwise. `indexCount` is what `CountIndices` gave; copy the sizes only when there are some.
std::size_t CountFaceSizes(const aiMesh& mesh, std::size_t indexCount);
void CopyFaceSizes(const aiMesh& mesh, unsigned int* faceSizes);
