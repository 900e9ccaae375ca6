#pragma once

#include "graph/qGraph.h"

#include <string>

inline constexpr char kDefaultVariableName[] = "myVar";

/// What the add-node popup keeps from one opening to the next.
struct AddNodePopupState
{
    std::string search;
    bool showGlobals = false;
    bool isOpening = false; ///< The search is to take the keyboard.
};

/// What the properties panel keeps from one frame to the next.
struct NodePropertiesState
{
    std::string variableName = kDefaultVariableName;
    int nameCounter = 1;
    int lastShownNodeId = kNoNode;
    std::string refusal; ///< Why the shown variable node's typed value did not reach its variable; empty when it did.
};

/// What the node editor keeps from one frame to the next, beside the graph it shows and its view, as a new process has
/// it: the window fitted to the display at the next frame, nodes added at the origin, an empty search with the global
/// variables folded away, the first new variable's name and no node shown yet. Host thread only.
struct NodeEditorState
{
    ImVec2 windowFittedTo;  ///< The display size that the window was last fitted to.
    ImVec2 addNodePosition; ///< Also `g_addNodePosition`.
    AddNodePopupState popup;
    NodePropertiesState properties;
};

extern NodeEditorState g_nodeEditor;
