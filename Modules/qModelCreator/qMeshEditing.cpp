/*
 * Answers mesh editing commands with a notice instead of an edit. Each command passes its display
 * name to `ReportMeshEditingUnavailable`, which shows a toast and logs a warning; no mesh is
 * touched and no state is kept.
 */
#include "qMeshEditing.h"

#include "qLogger.h"
#include "qModelCreatorReporters.h"

void ReportMeshEditingUnavailable(std::string_view operation)
{
    // Built once, so that the toast and the log agree; `ApplyPaintTool` gives a text that begins
    // with "Paint: ".
    const std::string message = std::string(operation) + ": Quarn Engine does not edit meshes";
    ShowToolNotice(message);
    // `__LINE__` is the same for every command, so only the message tells which one was called.
    LOG.Warning(message, 0, "qMeshEditing", __LINE__);
}

void NoteMeshEditingUnavailable(std::string_view tool)
{
    LOG.Info(std::string(tool) + ": shown only, Quarn Engine does not edit meshes");
}

bool HasSelectedTriangles()
{
    return false;
}

// clang-format off
void ApplyBlock()                   { ReportMeshEditingUnavailable("Block out undercuts"); }
// The parameter has no name because its value is not used.
void ApplyPaintTool(float)          { ReportMeshEditingUnavailable("Paint"); }
void ApplyPontic()                  { ReportMeshEditingUnavailable("Add pontic"); }
void ApplySipmlify()                { ReportMeshEditingUnavailable("Simplify"); }
void ApplySubdivide()               { ReportMeshEditingUnavailable("Subdivide"); }
void BrushMode()                    { ReportMeshEditingUnavailable("Brush"); }
void ClearModifiedTriangles()       { ReportMeshEditingUnavailable("Clear modified triangles"); }
void ClearSelectedTriangles()       { ReportMeshEditingUnavailable("Clear selected triangles"); }
void CuteTriangle()                 { ReportMeshEditingUnavailable("Cut"); }
void GenerateBaseForSelectedModel() { ReportMeshEditingUnavailable("Generate base"); }
void GenerateBaseWrapper()          { ReportMeshEditingUnavailable("Generate base"); }
void SetShape(const std::string&)   { ReportMeshEditingUnavailable("Set shape"); }
void SmoothMode()                   { ReportMeshEditingUnavailable("Smooth"); }
// Gives the same notice as `ApplySipmlify`, so the log does not tell the two apart.
void simplifyMesh(float)            { ReportMeshEditingUnavailable("Simplify"); }
void subdivideLoopMesh(int)         { ReportMeshEditingUnavailable("Subdivide"); }
// clang-format on
