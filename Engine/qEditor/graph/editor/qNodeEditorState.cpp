#include "graph/editor/qNodeEditorState.h"

NodeEditorState g_nodeEditor;

// Bound to a member of a static object, so it is set before any code runs and never dangles.
constinit ImVec2& g_addNodePosition = g_nodeEditor.addNodePosition;
