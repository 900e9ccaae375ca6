#pragma once

#include <string>

// The scene's objects as graphs and the console see them.

// Of the selected object; 0 when there is none.
QEDITOR_API int GetPolygonCount();
QEDITOR_API int GetVertexCount();
QEDITOR_API int GetIndexCount();

/// Gives the selected object the material at that index of `materialManager`.
QEDITOR_API void SetMaterialIndex(int index);

// A name that `materialManager` does not know changes nothing.
QEDITOR_API void SetMaterialByName(std::string materialName); ///< For the selected object.
QEDITOR_API void SetMaterialForAllObjectsByName(std::string materialName);
QEDITOR_API void SetMaterialForAllExceptSelected(std::string materialName);

/// Selects every visible object.
QEDITOR_API void SelectedAll();
