#include "graph/editor/qGraphDocument.h"

#include "graph/editor/qGraphEditing.h"
#include "graph/files/qGraphFile.h"
#include "graph/files/qScriptExport.h"
#include "graph/files/qScriptLoader.h"
#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "qLogger.h"
#include "qText.h"

#include <algorithm>
#include <iostream>

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view kGraphSuffix = ".graph.lua";
constexpr char kScriptSuffix[] = ".lua";
constexpr char kScriptFolder[] = "script";
constexpr char kBackupSuffix[] = ".bak";

std::string BaseName(const fs::path& openedFile)
{
    const std::string name = openedFile.filename().string();
    if (name.size() > kGraphSuffix.size() && name.ends_with(kGraphSuffix))
        return name.substr(0, name.size() - kGraphSuffix.size());
    return openedFile.stem().string();
}

/// Copies "a.lua", if it exists, to the first free name of "a.lua.bak", "a.lua.2.bak", ...
bool BackUp(const fs::path& file)
{
    std::error_code error;
    if (fs::exists(file, error))
    {
        fs::path backup = file.string() + kBackupSuffix;
        for (int number = 2; fs::exists(fs::symlink_status(backup, error)); ++number)
            backup = file.string() + '.' + std::to_string(number) + kBackupSuffix;
        fs::copy_file(file, backup, error);
    }
    if (error)
        std::cerr << "[Lua] Failed to back up " << file.string() << ": " << error.message() << '\n';
    return !error;
}

} // namespace

void OpenGraphFile(const std::string& path)
{
    NodeGraphExecutor& graph = g_editorGraph;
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
        graph.hasUnreadContent = !LoadScript(graph, path);
    }
    catch (const lua::Error& error)
    {
        graph.hasUnreadContent = true;
        LOG.String("[Lua] BuildGraph failed in " + path + ": " + error.what());
    }
}

bool SaveOpenedGraph(NodeGraphExecutor& graph)
{
    if (graph.graphFilePath.empty())
        return true;

    const std::string baseName = BaseName(graph.graphFilePath);
    graph.graphFolder = fs::path(graph.graphFilePath).parent_path();
    graph.scriptFolder = graph.graphFolder / kScriptFolder;
    graph.graphFileName = baseName + std::string(kGraphSuffix);
    const fs::path graphFile = graph.graphFolder / graph.graphFileName;
    const fs::path newScript = graph.scriptFolder / (baseName + kScriptSuffix);
    const fs::path oldScript = graph.graphFolder / (baseName + kScriptSuffix);

    // A folder that cannot be made shows when the script is written.
    std::error_code ignored;
    fs::create_directories(graph.scriptFolder, ignored);

    if (graph.hasUnreadContent && !(BackUp(oldScript) && BackUp(graphFile) && BackUp(newScript)))
        return false;
    graph.hasUnreadContent = false;

    if (!SaveGraphToLua(graph, graphFile.string()) || !ExportBuildGraphScript(graph, newScript.string()))
        return false;
    fs::remove(oldScript, ignored);
    return true;
}
