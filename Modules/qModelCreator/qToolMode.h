#pragma once

#include <functional>
#include <string>

/// What the mouse does in the 3D view and which overlays show.
enum class ToolMode
{
    None = 0,
    Positional = 1,
    Cut = 2,
    PaintTool = 3,
    Paint = 4,
    MeasureDistance = 5,
    OrientToFace = 6,
    BoundsMeasure = 7,
    Plate = 8,
    Deform = 9,
    Block = 10,
    Text = 11,
    Simplify = 12,
    Repair = 13,
    CrossSection = 14,
    Normals = 15,
    Pontic = 18,
};

/// Where the editor sends input before it handles it itself. Any handler may be empty.
struct Tool
{
    bool enabled = false;
    std::function<void(int button, int action, int mods)> onMouseClick;
    std::function<void(double x, double y)> onMouseMove;
    std::function<void(int key, int scancode, int action, int mods)> onKey;
};

/// Change it with `ActivateTool`, which lets the old tool tidy up.
QMODELCREATOR_API extern ToolMode current_tool_Mode;

/// Null until `RegisterTools` has run.
QMODELCREATOR_API extern Tool* activeTool;

/// Leaves the current tool and enters `mode`. Entering the current mode again keeps its state.
QMODELCREATOR_API void ActivateTool(ToolMode mode);

/// Connects the tools to the mouse, through `activeTool`.
QMODELCREATOR_API void RegisterTools();

/// Whether the mode is any other than `ToolMode::None`.
QMODELCREATOR_API bool IsToolModeActive();

/// Whether the mode is the enumerator of that name ("CrossSection"), in any letter case.
QMODELCREATOR_API bool IsToolModeActiveByName(const std::string& modeStr);

// One command a mode, for buttons, graphs and the console.

QMODELCREATOR_API void DisableTools();
QMODELCREATOR_API void PositionalTool();       ///< Move and turn; switches "draw_guizmo" on.
QMODELCREATOR_API void MessureDistanceTool();  ///< Two clicks on a model give the distance between them.
QMODELCREATOR_API void BoundsMeasureTools();   ///< Shows the size of the selected object.
QMODELCREATOR_API void OrientToFaceTool();     ///< A click lays the object on the clicked face.
QMODELCREATOR_API void EnableNormalsTool();    ///< Shows the vertex normals.
QMODELCREATOR_API void EnableCrossSection2D(); ///< Shows where a plane meets the selected object.
QMODELCREATOR_API void EnableBlockTool();      ///< Shows the undercuts as a heat map.
QMODELCREATOR_API void EnableTextTool();       ///< A click on a model places the text anchor.
QMODELCREATOR_API void EnablePonticTool();     ///< Shows the placement gizmo.

// These modes exist only to edit meshes. They can be entered, and then say that nothing will be edited.

QMODELCREATOR_API void EnableCutTool();
QMODELCREATOR_API void EnablePaintTool();
QMODELCREATOR_API void EnablePaint();
QMODELCREATOR_API void EnablePlateTool();
QMODELCREATOR_API void EnableDeformTool();
QMODELCREATOR_API void EnableSimplifyTool();
QMODELCREATOR_API void EnableRepairTool();
