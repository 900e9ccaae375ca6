/*
 * Fills the editor's variable and function registries as a side effect of initializing one
 * constant, so no explicit call is needed.
 */
#include "commands/qRegistrationTables.h"
#include "graph/qScriptRunner.h"
#include "qEditorVariables.h"
#include "registry/qAutoFunction.h"

namespace
{

// Registered by address, so it needs static storage and must stay a bool to match VarType::Bool.
bool ui_show_greed_canvas = true;

/// The node palette lists the records in this order, repeats included. A name reaches its first record.
void RegisterEditorFunctions()
{
    ClearModifiedTrianglesRegistration(5);
    AutoFunctionAny("LuaCall_TriggerScriptNode", &LuaCall_TriggerScriptNode, {"scriptName", "nodeName"});
    ClearModifiedTrianglesRegistration();
    GraphFunctionRegistrations();
    ClearModifiedTrianglesRegistration(4);
    GraphFunctionRegistrations();
    ClearModifiedTrianglesRegistration();
    UIScriptRegistrations();
    EditorCommandRegistrations();
    ClearModifiedTrianglesRegistration();
    UIScriptRegistrations();
}

void RegisterEditorVariables()
{
    RegisterVariable(Var::showCanvasGrid.name, &ui_show_greed_canvas, VarType::Bool);
    NoteAutoRegisteredVariable(Var::showCanvasGrid.name);
}

// The initializer runs for its effects; the value only gives it something to initialize.
[[maybe_unused]] const bool kRegisteredAtLoad = [] {
    RegisterEditorVariables();
    RegisterEditorFunctions();
    return true;
}();

} // namespace
