/*
 * Keeps the expected function signatures as plain lists of text and turns an actual FunctionRecord
 * into the same kind of text, so that a test can compare strings instead of fields. Joined strings
 * several lists together for a registry that holds more than one group. Nothing here reads the
 * registry or calls a function; the caller brings the records. Since the comparison is by text, a
 * change to a registered name, parameter or result needs the same change in its entry.
 */
#pragma once

// The functions that the editor's registration tables register, written out by hand, one text a function:
// "name(parameter type, ...) result", the result left out for none. The types are int, float, bool, string, Vec2 and
// Vec3; a reference to a constant reads as its type. `Signature` writes a record in the same form, so that a record
// that differs in its name, a parameter's name or type, or its result shows as two texts side by side.

#include "qVectors.h"
#include "registry/qFunctionRegistry.h"

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace registered
{

// An entry has to equal the output of Signature to the letter: one space between a parameter's
// name and its type, a comma and a space between parameters, and one space before the result.
// Spelling and case count too, so ADD has parameters A and B while LERP_INT has a and b. Near
// namesakes can differ in type: t is an int in LERP_INT and a float in LERP. The group comments
// between the entries are for the reader and have no effect on the list.
inline const std::vector<std::string> kGraphFunctions = {
    // Tool commands
    "EnableCutTool()",
    "EnablePaintTool()",
    "EnableNormalsTool()",
    "MessureDistanceTool()",
    "OrientToFaceTool()",
    "BoundsMeasureTools()",
    "EnablePlateTool()",
    "DisableTools()",
    "EnableDeformTool()",
    "EnableBlockTool()",
    "EnableTextTool()",
    "EnableCrossSection2D()",
    "EnablePaint()",
    "EnablePonticTool()",
    "EnableSimplifyTool()",
    "PositionalTool()",
    "EnableRepairTool()",
    "IsToolModeActiveByName(modeStr string) bool",
    "IsToolModeActive() bool",
    "ApplyBlock()",
    "ApplySipmlify()",
    "SetShape(name string)",
    "ApplyPontic()",
    "ApplySubdivide()",
    "getMousePos() Vec3",
    // Booleans
    "LOGIC_NOT(A bool) bool",
    "LOGIC_AND(A bool, B bool) bool",
    "LOGIC_OR(A bool, B bool) bool",
    "LOGIC_XOR(A bool, B bool) bool",
    "LOGIC_NAND(A bool, B bool) bool",
    "LOGIC_NOR(A bool, B bool) bool",
    "RANDOM_BOOL() bool",
    // Integers
    "ADD(A int, B int) int",
    "SUB(A int, B int) int",
    "MUL(A int, B int) int",
    "DIV(A int, B int) int",
    "MOD(A int, B int) int",
    "RANDOM_INT(min int, max int) int",
    "CLAMP_INT(val int, minVal int, maxVal int) int",
    "LERP_INT(a int, b int, t int) int",
    "EQUAL_INT(A int, B int) bool",
    "NOT_EQUAL_INT(A int, B int) bool",
    "LESS_INT(A int, B int) bool",
    "GREATER_INT(A int, B int) bool",
    "LESS_EQUAL_INT(A int, B int) bool",
    "GREATER_EQUAL_INT(A int, B int) bool",
    // Floats
    "ADD_Float(A float, B float) float",
    "SUB_Float(A float, B float) float",
    "MUL_Float(A float, B float) float",
    "DIV_Float(A float, B float) float",
    "RANDOM_FLOAT(min float, max float) float",
    "CLAMP(val float, min float, max float) float",
    "LERP(a float, b float, t float) float",
    "EQUAL(A float, B float) bool",
    "NOT_EQUAL(A float, B float) bool",
    "LESS(A float, B float) bool",
    "GREATER(A float, B float) bool",
    "LESS_EQUAL(A float, B float) bool",
    "GREATER_EQUAL(A float, B float) bool",
    // Conversions
    "INT_TO_FLOAT(val int) float",
    "FLOAT_TO_INT(val float) int",
    "BOOL_TO_INT(val bool) int",
    "INT_TO_BOOL(val int) bool",
    // Vectors
    "VEC2_ADD(a Vec2, b Vec2) Vec2",
    "VEC2_SUB(a Vec2, b Vec2) Vec2",
    "VEC2_DOT(a Vec2, b Vec2) float",
    "VEC2_LENGTH(a Vec2) float",
    "RANDOM_VEC2(minVal float, maxVal float) Vec2",
    "VEC3_ADD(a Vec3, b Vec3) Vec3",
    "VEC3_SUB(a Vec3, b Vec3) Vec3",
    "VEC3_DOT(a Vec3, b Vec3) float",
    "VEC3_LENGTH(a Vec3) float",
    "RANDOM_VEC3(minVal float, maxVal float) Vec3",
    // To text
    "FLOAT_TO_STRING(val float) string",
    "INT_TO_STRING(val int) string",
    "BOOL_TO_STRING(val bool) string",
    "VEC2_TO_STRING(val Vec2) string",
    "VEC3_TO_STRING(val Vec3) string",
};

// Neighbouring entries are no guide to each other. FindPanelByName_Wrapper gives an int and
// FindPanelByID_Wrapper a float; SetElementVisible takes its flag as a float and
// SetPanelVisibleByName as a bool. The order of parameters varies as well: GetElementValue_Wrapper
// has the element's name before the panel index, SetLabelText after it.
inline const std::vector<std::string> kUIScriptFunctions = {
    "FindPanelByName_Wrapper(name string) int",
    "FindElementByName_Wrapper(el_name string, panelIndex int) int",
    "GetElementValue_Wrapper(element_name string, panelIndex int) float",
    "SetElementValue_Wrapper(element_name string, panelIndex int, newValue float) bool",
    "GetElementInt_Wrapper(element_name string, panelIndex int) int",
    "SetElementInt_Wrapper(element_name string, panelIndex int, newValue int) bool",
    "FindPanelByID_Wrapper(panel_id string) float",
    "SetElementVisible(panelIndex int, name string, visible float)",
    "SetLabelText(panelIndex int, name string, newText string)",
    "AnimateUILabel(panelIndex int, name string, amplitudeX float, amplitudeY float, speed float)",
    "GetLabelText(panelIndex int, name string) string",
    "GetTextFromTextArea(panelIndex int, name string) string",
    "HasAnyText(panelIndex int, name string) bool",
    "GetPanelPosX(id string) float",
    "GetPanelPosY(id string) float",
    "GetPanelWidth(id string) float",
    "GetPanelHeight(id string) float",
    "SetPanelVisibleByName(name string, visible bool) bool",
    "SetPanelPositionByName(name string, x float, y float) bool",
    "SetElementPosition_Wrapper(panelIndex int, name string, targetPos Vec2, speed float)",
    "GetElementPosition_Wrapper(panelIndex int, name string) Vec2",
    "IsPanelVisibleByName(name string) bool",
    "GetElementValue_Vec3(element_name string, panelIndex int) Vec3",
    "SetElementValue_DragFloat3(newValue Vec3, element_name string, panelIndex int)",
    "SetMaterialForAllObjectsByName(materialName string)",
    "SetMaterialForAllExceptSelected(materialName string)",
    "SetMaterialIndex(index int)",
    "SetMaterialByName(materialName string)",
    "ReturnFPS_Stat() float",
    "ReturnCPU_Stat() float",
    "ReturnRam_Stat() float",
    "ReturnVRAM_Stat() float",
    "PerformanceMonitor(false bool)",
    "PrintAny(str string, b bool, f float, i int)",
    "GetVertexCount() int",
    "GetIndexCount() int",
    "GetPolygonCount() int",
    "ReturnString(scriptName string) string",
    "FloatToString(value float, precision int) string",
    "FadeOut(value float, elapsed float, duration float) float",
    "LerpFloat(a float, b float, t float) float",
    "ReturnVec3OnlyY(value float) Vec3",
    "InvertFloat(value float) float",
    "IntToString(value int) string",
    "SelectedAll()",
};

/// The editor commands that the engine's registry shares, from `SubScale` to `ApplyPaintTool`.
inline const std::vector<std::string> kSharedEditorCommands = {
    "SubScale(variable int, scale int) int",
    "AddScale(variable int, scale int) int",
    "Undo()",
    "Redo()",
    "ShowTutorialStep(index int) string",
    "ShowTutorialStepText(index int) string",
    "GetCurrentTutorialIcon() string",
    "GetCurrentTutorialStep() int",
    "ResetTutorial()",
    "PrintBuildInfo()",
    "isDrawGuizmo() bool",
    "SetImageTextureByName(panelName string, elementName string, textureName string) bool",
    "ReloadLuaConfigs()",
    "ChangeLanguage(langCode string)",
    "FlipSelectedObjectNormals()",
    "LuaCall_RunScript(scriptName string, elementId string, safeMode bool)",
    "StopLuaScript(scriptName string)",
    "EnableClose()",
    "DisableClose()",
    "ToggleToolNormalsLineFlip()",
    "LoadState()",
    "SaveUIState()",
    "ToggleVSync() bool",
    "TogglCameraSnap() bool",
    "TogglWireframe() bool",
    "AutoHideTargetPanels(panelName string)",
    "SetStyle() bool",
    "HasMouseMoved() bool",
    "getMousePosX() float",
    "getMousePosY() float",
    "DownloadLatestUpdate() bool",
    "GetSelectedObjectLowestY(worldCoords bool) float",
    "GetBuildCode() string",
    "BrushMode()",
    "SmoothMode()",
    "simplifyMesh(ratio float)",
    "subdivideLoopMesh(iterations int)",
    "CreateProjectFile(projectName string, filename string, description string, modelPaths string) bool",
    "CuteTriangle()",
    "GenerateBaseWrapper()",
    "ClearSelectedTriangles()",
    "GetModelOrigin() Vec3",
    "HasSelectedTriangles() bool",
    "ApplyPaintTool(strength float)",
};

/// The editor commands that only the editor's registry holds, from `DeleteSelectedObject` on.
inline const std::vector<std::string> kEditorOnlyCommands = {
    // Scene objects
    "DeleteSelectedObject()",
    "GetSelectedObjectPosition() Vec3",
    "SetSelectedObjectPosition(pos Vec3)",
    "GetSelectedObjectRotation() Vec3",
    "SetSelectedObjectRotation(rot Vec3)",
    "GetSelectedObjectScale() Vec3",
    "SetSelectedObjectScale(scale Vec3)",
    "GetSelectedObjectIndex() int",
    "IsSceneObjectsEmpty() bool",
    "SceneObjectGetID() int",
    "GetSceneObjectByID(id int) string",
    "IsObjectSelected() bool",
    "IsAnyObjectNotSelected() bool",
    "ClearSelectedObject()",
    // The renderer
    "r_ReloadShader(ShaderName string)",
    "SetLightColor(renderColor Vec3)",
    "Debug_RemoveByID(id string)",
    "Debug_ClearPersistentDraws()",
    "SetClearColor(Color Vec3, Alpha float)",
    "SetModelColor(color Vec3)",
    "Debug_DrawGrid_ID(pos Vec3, color Vec3, id string)",
    "Debug_DrawCube_ID(pos Vec3, scale Vec3, alpha float, color Vec3, id string)",
    "Debug_DrawSphere_ID(pos Vec3, radius float, alpha float, color Vec3, id string)",
    "Debug_DrawPlane_ID(Position Vec3, Scale Vec3, Rotation Vec3, Alpha float, Color Vec3, id string)",
    "Debug_DrawArrow_ID(from Vec3, to Vec3, size Vec3, alpha float, color Vec3, id string)",
    "ReverseClampVec3(input Vec3, min Vec3, max Vec3) Vec3",
    "PingPongVec3(input Vec3, minVal Vec3, maxVal Vec3) Vec3",
    "getCameraPosition() Vec3",
    "setCameraPosition(position Vec3)",
    "DebugTest(pos Vec3, id string)",
    "Debug_GetPositionXByID(id string) float",
    "Debug_GetPositionYByID(id string) float",
    "Debug_GetPositionZByID(id string) float",
    "ToggleDeformationMap()",
    "DebugTestVec2(pos Vec2)",
    "Vec3_ConditionalSet(a Vec3, b Vec3) Vec3",
    "Debug_SetPositionByID(id string, PositionX float, PositionY float, PositionZ float) bool",
    "Debug_InterpolatePositionByID(id string, targetX float, targetY float, targetZ float, duration float) bool",
    "Debug_SetAlphaByID(id string, newAlpha float) bool",
    "Debug_SetColorByID(id string, newColor Vec3) bool",
    "Debug_SetPositionByVec3(newPos Vec3, id string) bool",
    "Debug_SetRadiusByID(id string, radius float) bool",
    "Math_AddVec3(a Vec3, b Vec3) Vec3",
};

// In none of the lists above, so a test that expects it has to name it. It is a different function
// from ClearSelectedTriangles, which is in kSharedEditorCommands.
inline const std::string kClearModifiedTriangles = "ClearModifiedTriangles()";
// Also outside the lists, unlike LuaCall_RunScript and StopLuaScript. To add it to a run, pass it
// to Joined as a list of one text.
inline const std::string kTriggerScriptNode = "LuaCall_TriggerScriptNode(scriptName string, nodeName string)";

/// A record in the form of the texts above. A type other than the six shows under the name that `typeid` gives.
inline std::string Signature(const FunctionRecord& record)
{
    // What typeid calls a type depends on the implementation; GCC and Clang say "i" for int and
    // something much longer for std::string. The keys are therefore computed, not written out. A
    // record's type strings must come from typeid as well, or the lookup misses. typeid ignores
    // references and the const of what they refer to, so const std::string& has the same key as
    // std::string. The map is built at the first call and shared by later ones.
    static const std::map<std::string, std::string> shortNames = {
        {typeid(int).name(), "int"},   {typeid(float).name(), "float"}, {typeid(bool).name(), "bool"},
        {typeid(Vec2).name(), "Vec2"}, {typeid(Vec3).name(), "Vec3"},   {typeid(std::string).name(), "string"},
    };
    // A type that is not in the map passes through unchanged, so a mismatch still shows what was
    // registered: a double would read as "d" with GCC or Clang. The result is a copy, so it does
    // not depend on the argument's lifetime.
    const auto shortName = [&](const std::string& type) {
        const auto known = shortNames.find(type);
        return known == shortNames.end() ? type : known->second;
    };

    // A record VEC2_DOT with the names a and b, two Vec2 types and a float result grows from
    // "VEC2_DOT(" to "VEC2_DOT(a Vec2, b Vec2" and ends as "VEC2_DOT(a Vec2, b Vec2) float".
    std::string text = record.name + '(';
    // Runs to the end of the longer list, so that names and types that differ in number show up.
    // Names a and b with a single int type give "a int, b <no type>"; stopping at the shorter list
    // would drop b and let the record match a text with one parameter. With both lists empty the
    // loop is skipped and the parentheses stay empty.
    for (std::size_t i = 0; i < record.paramNames.size() || i < record.paramTypes.size(); ++i)
    {
        if (i > 0)
            text += ", ";
        text += i < record.paramNames.size() ? record.paramNames[i] : "<no name>";
        // The parentheses are needed: without them ' ' + i would be an integer sum, 32 + i, inside
        // the condition. With them the conditional yields a std::string, and the space is put in
        // front of it.
        text += ' ' + (i < record.paramTypes.size() ? shortName(record.paramTypes[i]) : "<no type>");
    }
    text += ')';
    // A function without a result ends at the parenthesis, as in "Undo()", with no trailing space
    // that would spoil the comparison.
    if (record.returnType != kVoidTypeName)
        text += ' ' + shortName(record.returnType);
    return text;
}

/// Runs of texts one after the other.
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> runs)
{
    std::vector<std::string> joined;
    // Keeps the order of the runs and of the texts in them, and keeps duplicates: runs of a, b and
    // b, c give a, b, b, c. The elements of an initializer_list are const, so the texts are copied
    // rather than moved. No runs give an empty list.
    for (const std::vector<std::string>& run : runs)
        joined.insert(joined.end(), run.begin(), run.end());
    return joined;
}

} // namespace registered
