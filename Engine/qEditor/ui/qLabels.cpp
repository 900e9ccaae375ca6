#include "ui/qLabels.h"

#include "qEditorGlobals.h"
#include "qLogger.h"
#include "qLuaFiles.h"

namespace
{

bool IsTextOrNumber(const lua::Value& value)
{
    return value.AsString() || value.AsNumber();
}

} // namespace

void LoadLabelTranslations(const std::string& lang)
{
    g_labelTranslations.clear();

    const std::string path = "scripts/localization/ui_labels_" + lang + ".lua";
    const LuaFileResult file = RunLuaFile(g_luaState, path);
    if (!file && !file.fromArchive && file.status != LuaFileStatus::RunFailed)
        LOG.Info("Cannot load label localization: " + path);

    for (const auto& [key, value] : file.value.Pairs())
        if (IsTextOrNumber(key) && IsTextOrNumber(value))
            g_labelTranslations[key.ToText()] = value.ToText();
}

std::string tr_label(const std::string& key)
{
    return Translated(key);
}

const std::string& Translated(const std::string& key)
{
    const auto found = g_labelTranslations.find(key);
    return found == g_labelTranslations.end() ? key : found->second;
}
