#include "ui/qDesignerState.h"

#include "ui/qLabels.h"
#include "ui/qUIState.h"

DesignerState g_designer;

// The other names bind to members of a static object, so they are set before any code runs and never dangle.
constinit std::vector<UIPanel>& panels = g_designer.panels;
constinit CanvasUI& g_canvasUI = g_designer.canvas;
constinit std::unordered_map<std::string, std::string>& g_labelTranslations = g_designer.labelTranslations;
constinit std::unordered_set<std::string>& g_uiStateDirty = g_designer.uiStateDirty;
