#pragma once

#include "qMeshData.h"

#include <string>
#include <vector>

class IMaterialService;

/// The meshes of a model file, or why there are none.
struct ModelImport
{
    bool succeeded = false;
    std::vector<MeshData> meshes; ///< Depth first, a node's own before its children's.
    std::string error;
};

/// Imports the bytes of a model file as triangle meshes. An `extension` of no supported format is taken for STL.
/// A mesh's material index picks from `materials` (which may be null), not from the file's own materials.
ModelImport ImportModel(std::vector<char> bytes, const std::string& extension, const IMaterialService* materials);
