#pragma once

// Which functions graphs and the console can call, and what their parameters are called. To add one, add a line to a
// table in qRegistrationTables.cpp.
//
// qEditor and qEngine each compile the tables, and each fills its own registry from them as it loads. Saved graphs
// refer to the names of functions and parameters, so those stay as they are, spelling included.

/// The tool commands and the graph primitives.
void GraphFunctionRegistrations();

/// Panels, elements, materials and statistics.
void UIScriptRegistrations();

/// The editor's switches, the tutorial, updates and projects: the editor commands that both libraries register.
void SharedEditorCommandRegistrations();

/// Those, followed by the commands of the scene and the renderer.
void EditorCommandRegistrations();

/// `EnableClose` and `DisableClose`, which are also among the editor commands.
void CloseCommandRegistrations();

void ClearModifiedTrianglesRegistration(int copies = 1);
