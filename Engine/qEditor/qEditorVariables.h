#pragma once

#include "qToolVariables.h"

/// The registered variables that the editor reads and writes. A workspace declares them in "configs/vars.lua".
namespace Var
{

// Editor windows and modes
inline constexpr Variable<bool> uiEditorMode{"ui_editor_mode"};
inline constexpr Variable<bool> showNodeEditor{"isShowNodeEditor"};
inline constexpr Variable<bool> debugMode{"EnableDebugMode"};
inline constexpr Variable<bool> showPerformanceMonitor{"isShowPerfomanceMonitor"};
inline constexpr Variable<bool> gizmoDebugInfo{"guizmo_debug_info"};

// Panels and widgets
inline constexpr Variable<bool> darkStyle{"DarkStyle"};
inline constexpr Variable<float> dragFloatSpeed{"drag_float_speed"};

// One-shot requests: a script sets one, the next frame clears it and acts
inline constexpr Variable<bool> loadModel{"isLoadModel"};
inline constexpr Variable<bool> loadSeveralModels{"isMultyLoadModel"};
inline constexpr Variable<bool> saveModel{"isSaveModel"};
inline constexpr Variable<bool> buildPlate{"is_build_plate"};

// Updates
inline constexpr Variable<std::string> localVersion{"local_version"};
inline constexpr Variable<std::string> remoteVersion{"remote_version"};
inline constexpr Variable<std::string> updateDescription{"update_description"};
inline constexpr Variable<std::string> updateResult{"update_result"};
inline constexpr Variable<bool> showUpdatePanel{"show_update_panel"};

// The tutorial
inline constexpr Variable<int> tutorialStep{"tutorial_step"};
inline constexpr Variable<int> tutorialText{"tutorial_text"};

// The orientation cube, in canvas units
inline constexpr Variable<bool> hideOrientationCube{"isDrawbaseGizmoSize"};
inline constexpr Variable<float> orientationCubeSize{"baseGizmoSize"};
inline constexpr Variable<float> orientationCubeX{"baseGizmoX"};
inline constexpr Variable<float> orientationCubeY{"baseGizmoY"};

// The normals tool
inline constexpr Variable<bool> hideNormals{"tool_normals_line_flip"};
inline constexpr Variable<float> normalsLength{"tool_normals_scale"};
inline constexpr Variable<float> normalsThickness{"tool_normals_line_scale"};
inline constexpr Variable<float> normalsMaxLines{"tool_normals_line_maxLines"};

// The cross-section tool
inline constexpr Variable<float> sectionDiskRadius{"g_Cross_disk_radius"};
inline constexpr Variable<float> sectionSearchThickness{"g_Cross_searchThickness"};
inline constexpr Variable<float> sectionFitScale{"g_Cross_scale_2D"};

// The placement gizmo: its size, then where it stands, written every frame
inline constexpr Variable<float> placementGizmoScale{"gizmoGlobalScale_pontic"};
inline constexpr Variable<float> placementPosX{"prim_guizmo_posX"};
inline constexpr Variable<float> placementPosY{"prim_guizmo_posY"};
inline constexpr Variable<float> placementPosZ{"prim_guizmo_posZ"};
inline constexpr Variable<float> placementRotX{"prim_guizmo_rotX"};
inline constexpr Variable<float> placementRotY{"prim_guizmo_rotY"};
inline constexpr Variable<float> placementRotZ{"prim_guizmo_rotZ"};
inline constexpr Variable<float> placementRotW{"prim_guizmo_rotW"};
inline constexpr Variable<float> placementScaleX{"prim_guizmo_scaleX"};
inline constexpr Variable<float> placementScaleY{"prim_guizmo_scaleY"};
inline constexpr Variable<float> placementScaleZ{"prim_guizmo_scaleZ"};

// The designer's grid: the one variable that the editor registers itself
inline constexpr Variable<bool> showCanvasGrid{"ui_show_greed_canvas"};

} // namespace Var
