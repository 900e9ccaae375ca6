#pragma once

#include <string>
#include <unordered_set>

/// The keys of the widgets that the user changed since the UI state file was last written.
extern std::unordered_set<std::string> g_uiStateDirty;
