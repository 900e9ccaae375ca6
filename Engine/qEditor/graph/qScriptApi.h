#pragma once

#include "qLuaState.h"

// The vocabulary of graph scripts. Such a script defines one function, which gets the graph to build:
//
//     function BuildGraph(ctx)
//         local entry = ctx:CreateEntryNode(ImVec2(40, 60))
//         local timer = ctx:CreateTimerNode(ImVec2(260, 60))
//         ctx:CreateLink(entry, "exec", timer, "exec")
//     end

inline constexpr char kBuildGraphGlobal[] = "BuildGraph";
inline constexpr char kContextGlobal[] = "ctx";

/// What a script sees when it is run: `ImVec2`, `Node`, every method of the graph, and `RunScript` and its kin.
void BindRunnerApi(lua::State& state);

/// What a script sees when the node editor opens it: `ImVec2` and a smaller set of methods.
void BindLoaderApi(lua::State& state);
