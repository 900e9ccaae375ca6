#pragma once

#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"

/// Starts with no running graphs, and puts back, when it goes, the running graphs, the declared variable names and the
/// graph variables' registrations as they were when it came. Values stay as they are: a test that declares a variable
/// gives it a name of its own.
class GraphGlobalsGuard
{
public:
    GraphGlobalsGuard() { g_graphRuntime.runningScripts.clear(); }
    GraphGlobalsGuard(const GraphGlobalsGuard&) = delete;
    GraphGlobalsGuard& operator=(const GraphGlobalsGuard&) = delete;

    ~GraphGlobalsGuard()
    {
        g_graphRuntime.runningScripts = m_running;
        g_graphRuntime.localVarNames = m_names;
        for (const auto& [name, variable] : VarRegistry(g_graphRuntime.variables.GetAll()))
            g_graphRuntime.variables.UnregisterVariable(name);
        for (const auto& [name, variable] : m_variables)
            g_graphRuntime.variables.RegisterVariable(name, variable.ptr, variable.type);
    }

private:
    std::vector<std::shared_ptr<NodeGraphExecutor>> m_running =
        g_graphRuntime.runningScripts; // Before the constructor's body.
    std::unordered_set<std::string> m_names = g_graphRuntime.localVarNames;
    VarRegistry m_variables = g_graphRuntime.variables.GetAll();
};
