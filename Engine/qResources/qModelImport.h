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
    bool cancelled = false;        ///< The import was ended by its own side, which says nothing about the file.
    bool endedFromOutside = false; ///< Another process ended it: `error` says how, and the file may yet be sound.
};

/// The importer's name for the format of a file with this extension: its own when it is one of the five supported
/// ones (in any case, with white space anywhere), and STL's otherwise.
std::string ModelFormatHint(const std::string& extension);

/// The material of a mesh: the `index`-th of `materials` (which may be null), not one of the file's own materials.
const M_Material* MeshMaterial(const IMaterialService* materials, int index);

/// Imports the bytes of a model file as triangle meshes, in this process.
///
/// A damaged file can crash or hang the importer, and this process with it: the model service imports in the import
/// program instead (see qImportProcess.h). This is what its results are held to.
ModelImport ImportModel(std::vector<char> bytes, const std::string& extension, const IMaterialService* materials);
