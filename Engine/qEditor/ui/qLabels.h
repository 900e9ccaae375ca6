#pragma once

#include <string>
#include <unordered_map>

/// Maps a text exactly as the layout has it to the text that is shown.
QEDITOR_API extern std::unordered_map<std::string, std::string>& g_labelTranslations;

/// Replaces the translations with the table that "scripts/localization/ui_labels_<lang>.lua" returns. A missing or
/// broken file leaves no translation at all.
QEDITOR_API void LoadLabelTranslations(const std::string& lang);

/// The translation of `key`, or `key` itself.
QEDITOR_API std::string tr_label(const std::string& key);

/// `tr_label` without the copy. The result lasts as long as `key` does and until the language changes.
const std::string& Translated(const std::string& key);
