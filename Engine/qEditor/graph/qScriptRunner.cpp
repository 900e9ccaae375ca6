#include "graph/qScriptRunner.h"

#include "graph/qGraph.h"
#include "graph/qGraphEvents.h"
#include "graph/qInterpreter.h"
#include "graph/qScriptApi.h"
#include "qEditorGlobals.h"
#include "qFileAccess.h"
#include "qLogger.h"
#include "qLuaFiles.h"
#include "qNumberText.h"
#include "qReporters.h"
#include "qScene.h"
#include "qSelectionManager.h"
#include "qText.h"
#include "qVirtualFileSystem.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace
{

constexpr char kArchiveFolder[] = "scripts";
constexpr char kDiskFolder[] = "../scripts";
constexpr float kToastSeconds = 2.5f;
constexpr float kErrorToastSeconds = 6.0f;
constexpr int kMaxNesting = 32;

/// Where `LoadLuaFromVFS` runs the archives' files, apart from the scripts of the graphs; made on first use, and
/// made anew once the editor's state is reset.
std::optional<lua::State> g_vfsLuaState;

/// What the scripts being run have in common. Every change to it is undone by the scope that made it, so it is as a new
/// process has it whenever no script runs, and needs no reset of its own.
struct ScriptsInProgress
{
    /// The files of the scripts being run, innermost last, for a failure whose report cannot name its file.
    std::vector<std::string> files;
    int depth = 0;            ///< How many scripts are starting or triggering one another.
    bool isUnwinding = false; ///< They went too deep, and every level is refused until the outermost ends.
} g_inProgress;

class [[nodiscard]] ScriptInProgress
{
public:
    explicit ScriptInProgress(const std::string& file) { g_inProgress.files.push_back(file); }
    ~ScriptInProgress() { g_inProgress.files.pop_back(); }

    ScriptInProgress(const ScriptInProgress&) = delete;
    ScriptInProgress& operator=(const ScriptInProgress&) = delete;
};

/// The line of the first "file:line:" that Lua put in its message; 0 when it gave none.
int LuaLineOf(const std::string& detail, const std::string& file)
{
    const std::string marker = FileNamePart(file) + ':';
    const std::size_t at = file.empty() ? std::string::npos : detail.find(marker);
    if (at == std::string::npos)
        return 0;
    return TryParseInt(std::string_view(detail).substr(at + marker.size())).value_or(0);
}

/// One level of scripts starting or triggering scripts. False when that has gone too deep.
///
/// After the limit is hit every level is refused until the outermost has ended. A script that starts itself twice
/// would otherwise still run two to the power of the limit times.
class NestingLevel
{
public:
    explicit NestingLevel(const std::string& scriptName)
    {
        if (++g_inProgress.depth > kMaxNesting && !std::exchange(g_inProgress.isUnwinding, true))
            std::cerr << "[Lua] Scripts nested more than " << kMaxNesting << " deep, stopped at "
                      << EscapeControlCharacters(scriptName) << '\n';
    }

    ~NestingLevel()
    {
        if (--g_inProgress.depth == 0)
            g_inProgress.isUnwinding = false;
    }

    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

    explicit operator bool() const { return !g_inProgress.isUnwinding; }
    bool IsOutermost() const { return g_inProgress.depth == 1; }
};

/// What safe mode misses, or null.
const char* SafeModeComplaint()
{
    if (g_scene.IsEmpty())
        return "Please load object";
    return g_SelectionManager.selectedObject ? nullptr : "Please select an object";
}

auto IsNamed(const std::string& name)
{
    return [&name](const std::shared_ptr<NodeGraphExecutor>& graph) { return graph && graph->name == name; };
}

/// Runs the script's file and its `BuildGraph`. Reports a failure.
bool BuildFromScript(const std::string& path, const std::shared_ptr<NodeGraphExecutor>& graph)
{
    g_luaState.SetGlobal(kContextGlobal, graph);
    g_luaState.SetGlobal(kBuildGraphGlobal, {});
    if (const lua::Result run = RunLuaScriptFile(path); !run)
    {
        ReportScriptError("Error loading script", path, run.error);
        return false;
    }

    const lua::Value buildGraph = g_luaState.Global(kBuildGraphGlobal);
    if (buildGraph.IsNil())
    {
        ReportScriptError("BuildGraph(ctx) not defined", path);
        return false;
    }
    if (const lua::Result build = buildGraph.Call({graph}); !build)
    {
        ReportScriptError("BuildGraph failed", path, build.error);
        return false;
    }
    graph->UpdateNextIdFromNodes();
    return true;
}

void StartGraph(const std::string& name, const std::string& path)
{
    const ScriptInProgress running(path);
    std::erase_if(g_graphRuntime.runningScripts, IsNamed(name));

    const auto graph = std::make_shared<NodeGraphExecutor>();
    graph->name = name;
    graph->ResetInputStates();
    if (!BuildFromScript(path, graph))
        return;
    // A failing Entry node has ended its own pass and been reported; the graph runs on for the others.
    RunEntryNodes(*graph);

    // The script may have started itself in the meantime.
    std::erase_if(g_graphRuntime.runningScripts, IsNamed(name));
    g_graphRuntime.runningScripts.push_back(graph);
}

void RunScript(const std::string& scriptName)
{
    if (scriptName.empty())
        return;
    const NestingLevel level(scriptName);
    if (!level)
        return;

    const lua::Value callersBuildGraph = g_luaState.Global(kBuildGraphGlobal);
    try
    {
        if (const std::optional<std::string> path = FindScriptPath(scriptName))
        {
            g_editorLua.BindRunnerApiOnce();
            StartGraph(FileNamePart(scriptName), *path);
        }
    }
    catch (...)
    {
        ReportCurrentException();
    }

    // A script that starts another from its top level has yet to have its own function called.
    if (!level.IsOutermost())
        g_luaState.SetGlobal(kBuildGraphGlobal, callersBuildGraph);
}

} // namespace

void RunLuaScript(std::string scriptName, std::string /*elementId*/, bool safeMode)
{
    if (const char* complaint = safeMode ? SafeModeComplaint() : nullptr)
    {
        if (g_ToastReporter)
            g_ToastReporter->Show(complaint, kToastSeconds);
        return;
    }
    RunScript(scriptName);
}

void RunLuaScriptNotBlock(std::string scriptName, std::string /*elementId*/)
{
    RunScript(scriptName);
}

void LuaCall_RunScript(std::string scriptName, std::string elementId, bool safeMode)
{
    RunLuaScript(std::move(scriptName), std::move(elementId), safeMode);
}

void LuaCall_TriggerScriptNode(const std::string& scriptName, const std::string& nodeName)
{
    const auto running = std::ranges::find_if(g_graphRuntime.runningScripts, IsNamed(FileNamePart(scriptName)));
    if (running == g_graphRuntime.runningScripts.end())
        return;

    // The pass may restart the script, which drops this graph from the list.
    const std::shared_ptr<NodeGraphExecutor> graph = *running;
    const auto node = std::ranges::find(graph->nodes, nodeName, &Node::name);
    if (node == graph->nodes.end())
        return;
    const ScriptInProgress inProgress(graph->name);
    if (const NestingLevel level{scriptName})
        RunPass(*graph, node->id);
}

void StopLuaScript(const std::string& /*scriptName*/) {}

void UpdateRunningScripts()
{
    std::erase(g_graphRuntime.runningScripts, nullptr);

    // A script may restart itself from here, so walk a copy of the list.
    for (const std::shared_ptr<NodeGraphExecutor>& graph : std::vector(g_graphRuntime.runningScripts))
    {
        const ScriptInProgress running(graph->name);
        UpdateGraphEvents(*graph);
    }
}

void ReportScriptError(const std::string& what, std::string file, const std::string& detail)
{
    if (file.empty() && !g_inProgress.files.empty())
        file = g_inProgress.files.back();
    std::string text = "[Lua] " + what;
    if (!file.empty())
        text += " in " + file;
    if (!detail.empty())
        text += ": " + detail;

    LOG.Error(text, 0.0, file.empty() ? nullptr : file.c_str(), LuaLineOf(detail, file));
    if (g_ToastReporter)
        g_ToastReporter->Show(text, kErrorToastSeconds);
}

std::optional<std::string> FindScriptPath(const std::string& scriptName)
{
    for (const std::string& path : g_VFS.ListFiles(kArchiveFolder))
    {
        if (FileNamePart(path) == scriptName)
            return path;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kDiskFolder))
    {
        if (entry.path().filename() == scriptName && entry.is_regular_file())
            return entry.path().generic_string();
    }
    return std::nullopt;
}

lua::Result RunLuaScriptFile(const std::string& path)
{
    LuaFileResult run = RunLuaFile(g_luaState, path);
    return {std::move(run.value), std::move(run.error)};
}

void ResetArchiveScripts()
{
    g_vfsLuaState.reset();
}

bool LoadLuaFromVFS(const std::string& path)
{
    const std::optional<std::string> code = ReadArchiveFile(path);
    if (!code)
    {
        std::cerr << "[LuaVFS] File not found in VFS: " << EscapeControlCharacters(path) << '\n';
        return false;
    }
    if (!g_vfsLuaState)
        g_vfsLuaState.emplace();
    if (const lua::Result run = g_vfsLuaState->Run(*code, path); !run)
    {
        std::cerr << "[LuaVFS] Error executing " << EscapeControlCharacters(path) << ": "
                  << EscapeControlCharacters(run.error) << '\n';
        return false;
    }
    std::cout << "[LuaVFS] Executed: " << EscapeControlCharacters(path) << " (" << code->size() << " bytes)\n";
    return true;
}
