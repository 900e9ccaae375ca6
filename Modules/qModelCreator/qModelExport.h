#pragma once

#include <filesystem>
#include <vector>

class ModelObject;

/// Asks for a file name and saves the selected objects there, or every visible object when none is selected. A toast
/// tells how it went.
QMODELCREATOR_API void SaveToFile();

/// Writes `objects`, as they are placed in the world, in the format that the extension names: STL, OBJ, PLY, FBX or
/// DAE. On failure says why on standard error and leaves an existing file untouched.
[[nodiscard]] QMODELCREATOR_API bool ExportObjects(const std::vector<ModelObject*>& objects,
                                                   const std::filesystem::path& path);
