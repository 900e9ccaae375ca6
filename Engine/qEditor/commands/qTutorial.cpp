#include "commands/qTutorial.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qTutorialTables.h"

namespace
{

constexpr const char* kNoText = " ";
constexpr int kFirstStep = 1;

} // namespace

void ReloadLuaConfigs()
{
    LoadTutorialTextLua(g_luaState, "scripts/ui_modeler/tutorial/tutorial.lua");
    LoadTutorialStepLua(g_luaState, "scripts/ui_modeler/tutorial/tutorial_text.lua");
}

void ResetTutorial()
{
    *Var::tutorialStep = kFirstStep;
    *Var::tutorialText = kFirstStep;
}

int GetCurrentTutorialStep()
{
    return *Var::tutorialStep;
}

std::string ShowTutorialStep(int index)
{
    const std::optional<std::string> text = tutorialTable[index]["text"].AsString();
    if (!text)
        return kNoText;
    *Var::tutorialStep = index;
    *Var::tutorialText = index;
    return *text;
}

std::string ShowTutorialStepText(int index)
{
    const std::optional<std::string> text = tutorialStep[index]["text"].AsString();
    if (!text)
        return kNoText;
    *Var::tutorialText = index;
    return *text;
}

std::string GetCurrentTutorialIcon()
{
    return tutorialStep[GetCurrentTutorialStep()]["icon"].AsString().value_or(kNoText);
}
