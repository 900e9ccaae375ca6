#pragma once

#include <string>
#include <string_view>

// The engine views, measures and places meshes; it does not edit them. The editing commands exist so that graphs
// and layouts which name them still load. Each one changes nothing and says so.

/// Tells the user, with a toast and a warning in the log, that `operation` did nothing.
void ReportMeshEditingUnavailable(std::string_view operation);

/// Notes in the log that `tool` shows what it would edit, and edits nothing. Unlike a command that only edits, such a
/// tool does something, so nothing pops up.
void NoteMeshEditingUnavailable(std::string_view tool);

QMODELCREATOR_API void ApplyBlock();
QMODELCREATOR_API void ApplyPaintTool(float strength);
QMODELCREATOR_API void ApplyPontic();
QMODELCREATOR_API void ApplySipmlify();
QMODELCREATOR_API void ApplySubdivide();
QMODELCREATOR_API void BrushMode();
QMODELCREATOR_API void ClearModifiedTriangles();
QMODELCREATOR_API void ClearSelectedTriangles();
QMODELCREATOR_API void CuteTriangle();
QMODELCREATOR_API void GenerateBaseForSelectedModel();
QMODELCREATOR_API void GenerateBaseWrapper();
QMODELCREATOR_API void SetShape(const std::string& name);
QMODELCREATOR_API void SmoothMode();
QMODELCREATOR_API void simplifyMesh(float ratio);
QMODELCREATOR_API void subdivideLoopMesh(int iterations);

/// Always false: no tool selects triangles.
QMODELCREATOR_API bool HasSelectedTriangles();
