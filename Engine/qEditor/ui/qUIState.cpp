#include "ui/qUIState.h"

std::unordered_set<std::string> g_uiStateDirty;
