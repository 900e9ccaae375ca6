/*
 * Opens and saves the editor's graph, and asks first when opening would lose changes. A save
 * derives its paths from the Script Name field, then either overwrites the opened pair or writes a
 * new one under a free name. Opening and saving both store the graph's text in `savedText`,
 * against which HasUnsavedChanges compares the current text. A request that would lose changes
 * leaves its path in `fileToOpen`; DrawOpenQuestion asks for as long as a path waits there, and
 * Answer takes it out again.
 */
#include "graph/editor/qGraphDocument.h"

#include "graph/editor/qGraphEditing.h"
#include "graph/files/qGraphFile.h"
#include "graph/files/qScriptExport.h"
#include "graph/files/qScriptLoader.h"
#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "graph/qScriptRunner.h"
#include "graph/qVariablesFile.h"
#include "qEditorGlobals.h"
#include "qText.h"
#include "reporters/qToasts.h"
#include "ui/qUIScopes.h"

#include <algorithm>
#include <iostream>

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view kGraphSuffix = ".graph.lua";
constexpr char kScriptSuffix[] = ".lua";
constexpr char kScriptFolder[] = "script";
constexpr char kBackupSuffix[] = ".bak";
constexpr char kNewGraphFolder[] = "../scripts/graphs";
constexpr char kOpenQuestion[] = "Unsaved Graph";

std::string BaseName(const fs::path& openedFile)
{
    const std::string name = openedFile.filename().string();
    // The stem alone would turn "arm.graph.lua" into "arm.graph", so the longer suffix is cut here
    // to give "arm". A name that is nothing but the suffix falls through to the stem, and so never
    // becomes empty.
    if (name.size() > kGraphSuffix.size() && name.ends_with(kGraphSuffix))
        return name.substr(0, name.size() - kGraphSuffix.size());
    return openedFile.stem().string();
}

/// Copies "a.lua", if it exists, to the first free name of "a.lua.bak", "a.lua.2.bak", ...
bool BackUp(const fs::path& file, std::string& reason)
{
    std::error_code error;
    // A file that does not exist needs no copy and counts as backed up.
    if (fs::exists(file, error))
    {
        fs::path backup = file.string() + kBackupSuffix;
        // With "a.lua.bak" taken the loop tries "a.lua.2.bak", then "a.lua.3.bak", so earlier
        // backups are kept. Looking up a free name may leave `error` set, but the copy sets it
        // anew, and only that outcome is judged below.
        for (int number = 2; fs::exists(fs::symlink_status(backup, error)); ++number)
            backup = file.string() + '.' + std::to_string(number) + kBackupSuffix;
        fs::copy_file(file, backup, error);
    }
    if (error)
    {
        reason = "cannot back up " + file.filename().string() + ": " + error.message();
        std::cerr << "[Lua] Failed to back up " << EscapeControlCharacters(file.string()) << ": " << error.message()
                  << '\n';
    }
    return !error;
}

/// A link that points nowhere takes its name too.
bool IsNameTaken(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Whether the field still shows the name of the opened file, which may have been cut to fit it.
bool ShowsOpenedName(const NodeGraphExecutor& graph, const std::string& name)
{
    if (graph.graphFilePath.empty())
        return false;
    // The field holds the name as opening copied it in: whole, or cut where a letter ends.
    const std::string opened = fs::path(graph.graphFilePath).filename().string();
    // One byte of the buffer is the terminator's. Comparing the cut form lets a file with a very
    // long name still be saved over itself.
    return name == Utf8Prefix(opened, sizeof graph.scriptNameBuffer - 1);
}

bool IsAcceptableName(const std::string& name)
{
    // Two dots are refused anywhere, so "a..b" is turned down as well as "..".
    return IsPlainFileName(name) && name.find("..") == std::string::npos;
}

/// The two files of the graph "F/a": the graph file and the script.
struct GraphFiles
{
    GraphFiles(const fs::path& folder, const std::string& baseName)
        : graph(folder / (baseName + std::string(kGraphSuffix))),
          script(folder / kScriptFolder / (baseName + kScriptSuffix)), oldScript(folder / (baseName + kScriptSuffix))
    {
    }

    fs::path graph;
    fs::path script;
    fs::path oldScript; ///< Where an unsaved graph script lives, and where the runner looks first.
};

bool WriteGraphFiles(const NodeGraphExecutor& graph, const GraphFiles& files, std::string& problem)
{
    std::error_code error;
    fs::create_directories(files.script.parent_path(), error);
    if (error)
    {
        problem = "cannot make the folder " + files.script.parent_path().string() + ": " + error.message();
        std::cerr << "[Lua] Cannot save the graph: " << EscapeControlCharacters(problem) << '\n';
        return false;
    }
    // The script is exported only after the graph file was written, so `problem` tells of the
    // first step that failed.
    return SaveGraphToLua(graph, files.graph.string(), &problem) &&
           ExportBuildGraphScript(graph, files.script.string(), &problem);
}

void SaveOverOpenedFile(NodeGraphExecutor& graph, const GraphFiles& files, std::string& problem)
{
    // The graph in memory lacks what could not be read, so overwriting would lose it for good. The
    // first backup that fails ends the save before anything is written. The old script is copied
    // too, because it is deleted below.
    if (graph.hasUnreadContent &&
        !(BackUp(files.oldScript, problem) && BackUp(files.graph, problem) && BackUp(files.script, problem)))
        return;
    // Cleared as soon as the copies exist, so that a retry after a failed write does not make a
    // second set.
    graph.hasUnreadContent = false;
    if (!WriteGraphFiles(graph, files, problem))
        return;
    std::error_code ignored;
    // Must follow the write, or a failed save could leave no script at all. A missing old script
    // does not fail the save.
    fs::remove(files.oldScript, ignored);
    graph.savedText = GraphFileText(graph);
    SaveGraphVariables(graph);
}

void SaveAsNewFile(NodeGraphExecutor& graph, const GraphFiles& files, std::string& problem)
{
    // All three names are checked before anything is written, so a refusal leaves the folder as it
    // was.
    for (const fs::path& file : {files.graph, files.script, files.oldScript})
    {
        if (IsNameTaken(file))
        {
            problem = file.string() + " is there already";
            std::cerr << "[Lua] Not saving the graph over " << EscapeControlCharacters(file.string()) << '\n';
            return;
        }
    }
    if (!WriteGraphFiles(graph, files, problem))
    {
        // Half a pair would only stand in the way of the next try.
        std::error_code ignored;
        fs::remove(files.graph, ignored);
        return;
    }
    // Changed only now that both files are written: after a failure the graph still belongs to the
    // file it was opened from.
    graph.graphFilePath = files.graph.string();
    graph.hasUnreadContent = false;
    CopyToBuffer(files.graph.filename().string(), graph.scriptNameBuffer);
    graph.savedText = GraphFileText(graph);
    SaveGraphVariables(graph);
}

/// The question's text names the graph by its Script Name field, and the file to open by its name.
void DrawQuestionText(IUIContext& ui, const NodeGraphExecutor& graph)
{
    const std::string name = graph.scriptNameBuffer[0] ? graph.scriptNameBuffer : "The graph";
    ui.TextUnformatted(name + " has changes that are not saved.");
    ui.TextUnformatted("Save them before opening " + fs::path(graph.fileToOpen).filename().string() + "?");
}

/// Carries out an answer. The file waits no longer, whatever the answer.
void Answer(NodeGraphExecutor& graph, bool save, bool open)
{
    // Taking the path out first ends the question even on Cancel or a failed save; the file must
    // then be requested again.
    const std::string path = std::exchange(graph.fileToOpen, {});
    if (save)
    {
        const GraphSave saved = SaveGraphUnderScriptName(graph);
        ReportGraphSave(saved);
        open = static_cast<bool>(saved);
    }
    if (open)
        OpenGraphFile(path);
}

} // namespace

void OpenGraphFile(const std::string& path)
{
    NodeGraphExecutor& graph = g_editorGraph;
    // The selection and the link drag name nodes by id, so they are reset along with the nodes; a
    // leftover id could match a node of the new graph.
    graph.nodes.clear();
    graph.links.clear();
    graph.UpdateNextIdFromNodes();
    graph.selectedNodeId = kNoNode;
    EndLinkDrag(graph);

    // Before the load, so that the variables which a script declares go to this graph's variables file.
    graph.graphFilePath = path;
    CopyToBuffer(fs::path(path).filename().string(), graph.scriptNameBuffer);

    try
    {
        std::string problem;
        graph.hasUnreadContent = !LoadScript(graph, path, problem);
        if (graph.hasUnreadContent && !problem.empty())
            ReportScriptError("Cannot open the graph", path, problem);
    }
    catch (const lua::Error& error)
    {
        // A script that throws midway may already have added nodes. The flag makes the next save
        // over this file back it up first.
        graph.hasUnreadContent = true;
        ReportScriptError("BuildGraph failed", path, error.what());
    }
    // Taken after a failed load too, so that whatever was read counts as unchanged until it is
    // edited.
    graph.savedText = GraphFileText(graph);
}

void ReportGraphSave(const GraphSave& save)
{
    // An empty path means that the name itself was refused, before any path was formed from it.
    if (save)
        ToastSaved(save.graphFile);
    else if (save.graphFile.empty())
        ToastFileFailure("Cannot save the graph", "", save.problem);
    else
        ToastFileFailure("Cannot save", save.graphFile, save.problem);
}

bool HasUnsavedChanges(const NodeGraphExecutor& graph)
{
    if (graph.savedText.empty())
        return !graph.nodes.empty() || !graph.links.empty();
    // The whole text is compared, so an edit that is taken back, leaving the same text, no longer
    // counts as a change.
    return GraphFileText(graph) != graph.savedText;
}

void RequestGraphOpen(const std::string& path)
{
    if (HasUnsavedChanges(g_editorGraph))
        g_editorGraph.fileToOpen = path;
    else
        OpenGraphFile(path);
}

void DrawOpenQuestion(IUIContext& ui, NodeGraphExecutor& graph)
{
    if (graph.fileToOpen.empty())
        return;
    // The waiting path decides, not the popup: if the popup was closed without an answer, it opens
    // again.
    if (!ui.IsPopupOpen(kOpenQuestion))
        ui.OpenPopup(kOpenQuestion);
    // Applies to the next window, so it stands before the modal. The pivot of one half puts the
    // window's middle at the display's: (960, 540) on 1920 by 1080.
    ui.SetNextWindowPos(ui.GetIO().DisplaySize / 2.0f, ImGuiCond_Appearing, {0.5f, 0.5f});
    const ScopedPopupModal question(ui, kOpenQuestion, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
    if (!question)
        return;
    DrawQuestionText(ui, graph);
    ui.Separator();
    const bool save = ui.Button("Save");
    ui.SameLine();
    const bool discard = ui.Button("Discard");
    ui.SameLine();
    const bool cancel = ui.Button("Cancel") || ui.IsKeyPressed(UIKey::Escape);
    if (save || discard || cancel)
    {
        ui.CloseCurrentPopup();
        // Save passes true and true, Discard false and true, Cancel false and false.
        Answer(graph, save, save || discard);
    }
}

GraphSave SaveGraphUnderScriptName(NodeGraphExecutor& graph)
{
    const std::string name = graph.scriptNameBuffer;
    const bool showsOpenedName = ShowsOpenedName(graph, name);
    // The opened file's own name skips the check, so a file such as "a..b.lua" can still be saved
    // over.
    if (!showsOpenedName && !IsAcceptableName(name))
    {
        std::cerr << "[Lua] Not a graph name: \"" << EscapeControlCharacters(name) << "\"\n";
        return {{}, "a graph name must not be empty or hold \"/\", \"\\\" or \"..\""};
    }

    const bool isOpened = !graph.graphFilePath.empty();
    const fs::path folder = isOpened ? fs::path(graph.graphFilePath).parent_path() : fs::path(kNewGraphFolder);
    // With "a.graph.lua" open, typing "a.lua" gives the same base name "a" and so saves over it
    // instead of being refused as taken.
    if (showsOpenedName || (isOpened && BaseName(name) == BaseName(graph.graphFilePath)))
    {
        // The name comes from the opened path, not from the field, which may show it cut.
        const GraphFiles files(folder, BaseName(graph.graphFilePath));
        GraphSave result{files.graph, {}};
        SaveOverOpenedFile(graph, files, result.problem);
        return result;
    }
    const GraphFiles files(folder, BaseName(name));
    GraphSave result{files.graph, {}};
    SaveAsNewFile(graph, files, result.problem);
    return result;
}
