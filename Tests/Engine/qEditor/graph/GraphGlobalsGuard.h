#pragma once

#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"

/// Starts with no running graphs, and puts back, when it goes, the running graphs, the declared variable names and the
/// graph variables' registrations as they were when it came. Values stay as they are: a test that declares a variable
/// gives it a name of its own.
class GraphGlobalsGuard
{
public:
    GraphGlobalsGuard() { g_runningScripts.clear(); }
    GraphGlobalsGuard(const GraphGlobalsGuard&) = delete;
    GraphGlobalsGuard& operator=(const GraphGlobalsGuard&) = delete;

    ~GraphGlobalsGuard()
    {
        g_runningScripts = m_running;
        g_localVarNames = m_names;
        for (const auto& [name, variable] : VarRegistry(g_graphVarRegistry.GetAll()))
            g_graphVarRegistry.UnregisterVariable(name);
        for (const auto& [name, variable] : m_variables)
            g_graphVarRegistry.RegisterVariable(name, variable.ptr, variable.type);
    }

private:
    std::vector<std::shared_ptr<NodeGraphExecutor>> m_running = g_runningScripts; // Before the constructor's body.
    std::unordered_set<std::string> m_names = g_localVarNames;
    VarRegistry m_variables = g_graphVarRegistry.GetAll();
};
