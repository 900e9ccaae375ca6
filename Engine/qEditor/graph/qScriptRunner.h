#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NodeGraphExecutor;

namespace lua
{
struct Result;
}

/// Tells of a failure of a script that the user started, in the window as a toast and in the log, which the console
/// lists: "[Lua] BuildGraph(ctx) not defined in ../scripts/a.lua". An empty `file` means the script being run, if one
/// is; Lua's `detail` names the line where it knows one, and the log gives that line.
QEDITOR_API void ReportScriptError(const std::string& what, std::string file = {}, const std::string& detail = {});

/// Runs the graph script whose file is named `scriptName`: calls its `BuildGraph(ctx)` on a new graph, fires the Entry
/// nodes and keeps the graph running in place of the script's previous one.
///
/// With `safeMode` it only shows a toast unless a scene object is selected. An unknown name does nothing; every other
/// failure is reported on standard error and never thrown. A script that cannot be run or built leaves no graph
/// running; a failing Entry node ends only its own pass. `elementId` names the calling widget and is not used.
QEDITOR_API void RunLuaScript(std::string scriptName, std::string elementId, bool safeMode);

/// `RunLuaScript` without safe mode.
QEDITOR_API void RunLuaScriptNotBlock(std::string scriptName, std::string elementId);

/// `RunLuaScript` as graphs and scripts call it: the registered function, and `RunScript` in Lua.
QEDITOR_API void LuaCall_RunScript(std::string scriptName, std::string elementId, bool safeMode);

/// Fires the first node named `nodeName` in the running graph of `scriptName`, if there is one.
void LuaCall_TriggerScriptNode(const std::string& scriptName, const std::string& nodeName);

/// Does nothing: a graph runs until a new run of its script replaces it.
QEDITOR_API void StopLuaScript(const std::string& scriptName);

/// Gives every running graph its frame of events and drops empty entries. A graph started meanwhile waits for the next
/// frame.
void UpdateRunningScripts();

/// Finds a script by its bare file name: in the archives below "scripts" first, then on disk below "../scripts".
/// Throws when the disk folder cannot be searched.
[[nodiscard]] std::optional<std::string> FindScriptPath(const std::string& scriptName);

/// Runs a file of the archives, or else of the disk, in `g_luaState`. An error comes back in the result.
[[nodiscard]] lua::Result RunLuaScriptFile(const std::string& path);

/// Runs a file of the archives in a Lua state kept for this purpose, and prints the outcome. True when it ran.
QEDITOR_API bool LoadLuaFromVFS(const std::string& path);

/// Forgets what the files that `LoadLuaFromVFS` ran have defined, as part of `ResetEditorState`.
void ResetArchiveScripts();
