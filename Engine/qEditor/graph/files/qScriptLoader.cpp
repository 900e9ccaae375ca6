/*
 * Runs a file once to see what it defines, then hands it on as graph data or calls its build
 * function.
 */
#include "graph/files/qScriptLoader.h"

#include "graph/files/qGraphFile.h"
#include "graph/qGraph.h"
#include "graph/qScriptApi.h"

#include <iostream>

namespace
{

bool HoldsGraphData(const lua::State& state)
{
    const lua::Value table = state.Global(kGraphGlobal);
    return !table["nodes"].IsNil() && !table["links"].IsNil();
}

} // namespace

bool LoadScript(NodeGraphExecutor& graph, const std::string& path, std::string& problem)
{
    lua::State state = MakeOpeningState();
    BindLoaderApi(state);
    if (const lua::Result run = state.RunFile(path); !run)
    {
        problem = run.error;
        return false;
    }
    // LoadGraphFromLua runs the file a second time, in a new state without the loader methods.
    if (HoldsGraphData(state))
        return LoadGraphFromLua(graph, path);

    const lua::Value buildGraph = state.Global(kBuildGraphGlobal);
    if (buildGraph.IsNil())
        return false;

    const lua::Value context = lua::Value::Borrow(graph);
    // The script can reach the graph through this global as well as through the parameter of
    // `BuildGraph`.
    state.SetGlobal(kContextGlobal, context);
    if (const lua::Result build = buildGraph.Call({context}); !build)
        throw lua::Error(build.error);
    std::cout << "[Lua] BuildGraph(ctx) executed successfully\n";
    return true;
}
