#include "commands/qRegistrationTables.h"

#include "commands/qEditorCommands.h"
#include "commands/qElementCommands.h"
#include "commands/qPanelCommands.h"
#include "commands/qProjectFile.h"
#include "commands/qSceneCommands.h"
#include "commands/qTutorial.h"
#include "commands/qValueCommands.h"
#include "graph/qScriptRunner.h"
#include "qBuildInfo.h"
#include "qDebugDraw.h"
#include "qGameplay.h"
#include "qMeshEditing.h"
#include "qModelQueries.h"
#include "qRenderCommands.h"
#include "qToolMode.h"
#include "qVectorCommands.h"
#include "registry/qAutoFunction.h"
#include "registry/qPrimitives.h"
#include "updater/qUpdater.h"
#include "viewport/qMeshNormals.h"

/// Registers a function under its own name. The names of its parameters follow.
#define REGISTER(function, ...) AutoFunctionAny(#function, &function, {__VA_ARGS__})

namespace
{

void ToolCommands()
{
    REGISTER(EnableCutTool);
    REGISTER(EnablePaintTool);
    REGISTER(EnableNormalsTool);
    REGISTER(MessureDistanceTool);
    REGISTER(OrientToFaceTool);
    REGISTER(BoundsMeasureTools);
    REGISTER(EnablePlateTool);
    REGISTER(DisableTools);
    REGISTER(EnableDeformTool);
    REGISTER(EnableBlockTool);
    REGISTER(EnableTextTool);
    REGISTER(EnableCrossSection2D);
    REGISTER(EnablePaint);
    REGISTER(EnablePonticTool);
    REGISTER(EnableSimplifyTool);
    REGISTER(PositionalTool);
    REGISTER(EnableRepairTool);
    REGISTER(IsToolModeActiveByName, "modeStr");
    REGISTER(IsToolModeActive);
    REGISTER(ApplyBlock);
    REGISTER(ApplySipmlify);
    REGISTER(SetShape, "name");
    REGISTER(ApplyPontic);
    REGISTER(ApplySubdivide);
    REGISTER(getMousePos);
}

void LogicPrimitives()
{
    REGISTER(LOGIC_NOT, "A");
    REGISTER(LOGIC_AND, "A", "B");
    REGISTER(LOGIC_OR, "A", "B");
    REGISTER(LOGIC_XOR, "A", "B");
    REGISTER(LOGIC_NAND, "A", "B");
    REGISTER(LOGIC_NOR, "A", "B");
    REGISTER(RANDOM_BOOL);
}

void IntegerPrimitives()
{
    REGISTER(ADD, "A", "B");
    REGISTER(SUB, "A", "B");
    REGISTER(MUL, "A", "B");
    REGISTER(DIV, "A", "B");
    REGISTER(MOD, "A", "B");
    REGISTER(RANDOM_INT, "min", "max");
    REGISTER(CLAMP_INT, "val", "minVal", "maxVal");
    REGISTER(LERP_INT, "a", "b", "t");
    REGISTER(EQUAL_INT, "A", "B");
    REGISTER(NOT_EQUAL_INT, "A", "B");
    REGISTER(LESS_INT, "A", "B");
    REGISTER(GREATER_INT, "A", "B");
    REGISTER(LESS_EQUAL_INT, "A", "B");
    REGISTER(GREATER_EQUAL_INT, "A", "B");
}

void FloatPrimitives()
{
    REGISTER(ADD_Float, "A", "B");
    REGISTER(SUB_Float, "A", "B");
    REGISTER(MUL_Float, "A", "B");
    REGISTER(DIV_Float, "A", "B");
    REGISTER(RANDOM_FLOAT, "min", "max");
    REGISTER(CLAMP, "val", "min", "max");
    REGISTER(LERP, "a", "b", "t");
    REGISTER(EQUAL, "A", "B");
    REGISTER(NOT_EQUAL, "A", "B");
    REGISTER(LESS, "A", "B");
    REGISTER(GREATER, "A", "B");
    REGISTER(LESS_EQUAL, "A", "B");
    REGISTER(GREATER_EQUAL, "A", "B");
}

void ConversionPrimitives()
{
    REGISTER(INT_TO_FLOAT, "val");
    REGISTER(FLOAT_TO_INT, "val");
    REGISTER(BOOL_TO_INT, "val");
    REGISTER(INT_TO_BOOL, "val");
}

void VectorPrimitives()
{
    REGISTER(VEC2_ADD, "a", "b");
    REGISTER(VEC2_SUB, "a", "b");
    REGISTER(VEC2_DOT, "a", "b");
    REGISTER(VEC2_LENGTH, "a");
    REGISTER(RANDOM_VEC2, "minVal", "maxVal");
    REGISTER(VEC3_ADD, "a", "b");
    REGISTER(VEC3_SUB, "a", "b");
    REGISTER(VEC3_DOT, "a", "b");
    REGISTER(VEC3_LENGTH, "a");
    REGISTER(RANDOM_VEC3, "minVal", "maxVal");
}

void TextPrimitives()
{
    REGISTER(FLOAT_TO_STRING, "val");
    REGISTER(INT_TO_STRING, "val");
    REGISTER(BOOL_TO_STRING, "val");
    REGISTER(VEC2_TO_STRING, "val");
    REGISTER(VEC3_TO_STRING, "val");
}

void PanelAndElementCommands()
{
    REGISTER(FindPanelByName_Wrapper, "name");
    REGISTER(FindElementByName_Wrapper, "el_name", "panelIndex");
    REGISTER(GetElementValue_Wrapper, "element_name", "panelIndex");
    REGISTER(SetElementValue_Wrapper, "element_name", "panelIndex", "newValue");
    REGISTER(GetElementInt_Wrapper, "element_name", "panelIndex");
    REGISTER(SetElementInt_Wrapper, "element_name", "panelIndex", "newValue");
    REGISTER(FindPanelByID_Wrapper, "panel_id");
    REGISTER(SetElementVisible, "panelIndex", "name", "visible");
    REGISTER(SetLabelText, "panelIndex", "name", "newText");
    REGISTER(AnimateUILabel, "panelIndex", "name", "amplitudeX", "amplitudeY", "speed");
    REGISTER(GetLabelText, "panelIndex", "name");
    REGISTER(GetTextFromTextArea, "panelIndex", "name");
    REGISTER(HasAnyText, "panelIndex", "name");
    REGISTER(GetPanelPosX, "id");
    REGISTER(GetPanelPosY, "id");
    REGISTER(GetPanelWidth, "id");
    REGISTER(GetPanelHeight, "id");
    REGISTER(SetPanelVisibleByName, "name", "visible");
    REGISTER(SetPanelPositionByName, "name", "x", "y");
    REGISTER(SetElementPosition_Wrapper, "panelIndex", "name", "targetPos", "speed");
    REGISTER(GetElementPosition_Wrapper, "panelIndex", "name");
    REGISTER(IsPanelVisibleByName, "name");
    REGISTER(GetElementValue_Vec3, "element_name", "panelIndex");
    REGISTER(SetElementValue_DragFloat3, "newValue", "element_name", "panelIndex");
}

void MaterialCommands()
{
    REGISTER(SetMaterialForAllObjectsByName, "materialName");
    REGISTER(SetMaterialForAllExceptSelected, "materialName");
    REGISTER(SetMaterialIndex, "index");
    REGISTER(SetMaterialByName, "materialName");
}

void ValueCommands()
{
    REGISTER(ReturnFPS_Stat);
    REGISTER(ReturnCPU_Stat);
    REGISTER(ReturnRam_Stat);
    REGISTER(ReturnVRAM_Stat);
    REGISTER(PerformanceMonitor, "false");
    REGISTER(PrintAny, "str", "b", "f", "i");
    REGISTER(GetVertexCount);
    REGISTER(GetIndexCount);
    REGISTER(GetPolygonCount);
    REGISTER(ReturnString, "scriptName");
    REGISTER(FloatToString, "value", "precision");
    REGISTER(FadeOut, "value", "elapsed", "duration");
    AutoFunctionAny("LerpFloat", &LERP, {"a", "b", "t"});
    REGISTER(ReturnVec3OnlyY, "value");
    REGISTER(InvertFloat, "value");
    AutoFunctionAny("IntToString", &INT_TO_STRING, {"value"});
}

void TutorialCommands()
{
    REGISTER(ShowTutorialStep, "index");
    REGISTER(ShowTutorialStepText, "index");
    REGISTER(GetCurrentTutorialIcon);
    REGISTER(GetCurrentTutorialStep);
    REGISTER(ResetTutorial);
}

void SwitchCommands()
{
    REGISTER(ToggleToolNormalsLineFlip);
    REGISTER(LoadState);
    REGISTER(SaveUIState);
    REGISTER(ToggleVSync);
    REGISTER(TogglCameraSnap);
    REGISTER(TogglWireframe);
    REGISTER(AutoHideTargetPanels, "panelName");
    REGISTER(SetStyle);
    REGISTER(HasMouseMoved);
    REGISTER(getMousePosX);
    REGISTER(getMousePosY);
}

void ModelCommands()
{
    REGISTER(GetSelectedObjectLowestY, "worldCoords");
    REGISTER(GetBuildCode);
    REGISTER(BrushMode);
    REGISTER(SmoothMode);
    REGISTER(simplifyMesh, "ratio");
    REGISTER(subdivideLoopMesh, "iterations");
    REGISTER(CreateProjectFile, "projectName", "filename", "description", "modelPaths");
    REGISTER(CuteTriangle);
    REGISTER(GenerateBaseWrapper);
    REGISTER(ClearSelectedTriangles);
    REGISTER(GetModelOrigin);
    REGISTER(HasSelectedTriangles);
    REGISTER(ApplyPaintTool, "strength");
}

void SceneCommands()
{
    REGISTER(DeleteSelectedObject);
    REGISTER(GetSelectedObjectPosition);
    REGISTER(SetSelectedObjectPosition, "pos");
    REGISTER(GetSelectedObjectRotation);
    REGISTER(SetSelectedObjectRotation, "rot");
    REGISTER(GetSelectedObjectScale);
    REGISTER(SetSelectedObjectScale, "scale");
    REGISTER(GetSelectedObjectIndex);
    REGISTER(IsSceneObjectsEmpty);
    REGISTER(SceneObjectGetID);
    REGISTER(GetSceneObjectByID, "id");
    REGISTER(IsObjectSelected);
    REGISTER(IsAnyObjectNotSelected);
    REGISTER(ClearSelectedObject);
}

void RendererCommands()
{
    REGISTER(r_ReloadShader, "ShaderName");
    REGISTER(SetLightColor, "renderColor");
    REGISTER(Debug_RemoveByID, "id");
    REGISTER(Debug_ClearPersistentDraws);
    REGISTER(SetClearColor, "Color", "Alpha");
    REGISTER(SetModelColor, "color");
    REGISTER(Debug_DrawGrid_ID, "pos", "color", "id");
    REGISTER(Debug_DrawCube_ID, "pos", "scale", "alpha", "color", "id");
    REGISTER(Debug_DrawSphere_ID, "pos", "radius", "alpha", "color", "id");
    REGISTER(Debug_DrawPlane_ID, "Position", "Scale", "Rotation", "Alpha", "Color", "id");
    REGISTER(Debug_DrawArrow_ID, "from", "to", "size", "alpha", "color", "id");
    REGISTER(ReverseClampVec3, "input", "min", "max");
    REGISTER(PingPongVec3, "input", "minVal", "maxVal");
    REGISTER(getCameraPosition);
    REGISTER(setCameraPosition, "position");
    REGISTER(DebugTest, "pos", "id");
    REGISTER(Debug_GetPositionXByID, "id");
    REGISTER(Debug_GetPositionYByID, "id");
    REGISTER(Debug_GetPositionZByID, "id");
    REGISTER(ToggleDeformationMap);
    REGISTER(DebugTestVec2, "pos");
    REGISTER(Vec3_ConditionalSet, "a", "b");
    REGISTER(Debug_SetPositionByID, "id", "PositionX", "PositionY", "PositionZ");
    REGISTER(Debug_InterpolatePositionByID, "id", "targetX", "targetY", "targetZ", "duration");
    REGISTER(Debug_SetAlphaByID, "id", "newAlpha");
    REGISTER(Debug_SetColorByID, "id", "newColor");
    REGISTER(Debug_SetPositionByVec3, "newPos", "id");
    REGISTER(Debug_SetRadiusByID, "id", "radius");
    REGISTER(Math_AddVec3, "a", "b");
}

} // namespace

void GraphFunctionRegistrations()
{
    ToolCommands();
    LogicPrimitives();
    IntegerPrimitives();
    FloatPrimitives();
    ConversionPrimitives();
    VectorPrimitives();
    TextPrimitives();
}

void UIScriptRegistrations()
{
    PanelAndElementCommands();
    MaterialCommands();
    ValueCommands();
    REGISTER(SelectedAll);
}

void SharedEditorCommandRegistrations()
{
    AutoFunctionAny("SubScale", &SUB, {"variable", "scale"});
    AutoFunctionAny("AddScale", &ADD, {"variable", "scale"});
    REGISTER(Undo);
    REGISTER(Redo);
    TutorialCommands();
    REGISTER(PrintBuildInfo);
    REGISTER(isDrawGuizmo);
    REGISTER(SetImageTextureByName, "panelName", "elementName", "textureName");
    REGISTER(ReloadLuaConfigs);
    REGISTER(ChangeLanguage, "langCode");
    REGISTER(FlipSelectedObjectNormals);
    REGISTER(LuaCall_RunScript, "scriptName", "elementId", "safeMode");
    REGISTER(StopLuaScript, "scriptName");
    CloseCommandRegistrations();
    SwitchCommands();
    REGISTER(DownloadLatestUpdate);
    ModelCommands();
}

void EditorCommandRegistrations()
{
    SharedEditorCommandRegistrations();
    SceneCommands();
    RendererCommands();
}

void CloseCommandRegistrations()
{
    REGISTER(EnableClose);
    REGISTER(DisableClose);
}

void ClearModifiedTrianglesRegistration(int copies)
{
    for (int copy = 0; copy < copies; ++copy)
        REGISTER(ClearModifiedTriangles);
}
