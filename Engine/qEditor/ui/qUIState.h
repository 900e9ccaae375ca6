#pragma once

#include <string>
#include <unordered_set>

/// The keys of the widgets that the user changed since the UI state file was last written.
extern std::unordered_set<std::string>& g_uiStateDirty;

/// Merges the changed three-float drags, float sliders and combo boxes into the UI state file, by label, and empties
/// `g_uiStateDirty`. Does nothing while that is empty. A failed write is reported on standard error and in a toast, and
/// leaves both the old file and the set as they were.
void Flush(const std::string& path);

/// Gives those widgets their saved values, without running their scripts. A combo box restored to its first or second
/// option loads the language "eng" or "ua". A missing or broken file is reported on standard error.
void LoadUIState(const std::string& path);

/// Makes the toolbar's language box, the combo box with the id "language", show `lang`, and marks it for the UI state
/// file when that changes its choice. A language that is not one of its options shows no option.
void ShowLanguageInBox(const std::string& lang);
