/*
 * Thin entry points for the editor's switches, mouse position, label language and widget state.
 * They keep no state of their own but pass each request on to the shared variables, the UI context
 * or the label code.
 */
#include "commands/qEditorCommands.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qLogger.h"
#include "qText.h"
#include "ui/IUIContext.h"
#include "ui/qLabels.h"
#include "ui/qUIState.h"

namespace
{

// Saving and loading must name the same file, so both take it from here.
constexpr const char* kUIStateFile = "ui_state.lua";

} // namespace

bool TogglWireframe()
{
    return Toggle(Var::wireframe);
}

bool SetStyle()
{
    return Toggle(Var::darkStyle);
}

bool TogglCameraSnap()
{
    return Toggle(Var::cameraSnap);
}

void ToggleToolNormalsLineFlip()
{
    Toggle(Var::hideNormals);
}

bool isDrawGuizmo()
{
    return *Var::drawGizmo;
}

float getMousePosX()
{
    return g_UIContext->GetMousePos().x;
}

float getMousePosY()
{
    return g_UIContext->GetMousePos().y;
}

void ChangeLanguage(std::string langCode)
{
    // Checked before anything is loaded, so a code such as "../x" leaves both the labels and the
    // language box unchanged.
    if (HasPathSeparator(langCode))
    {
        LOG.Warning("Not a language code: " + langCode, 0, "qEditor", __LINE__);
        return;
    }
    LoadLabelTranslations(langCode);
    ShowLanguageInBox(langCode);
    LOG.Info("Language changed to: " + langCode, 0);
}

void SaveUIState()
{
    Flush(kUIStateFile);
}

void LoadState()
{
    LoadUIState(kUIStateFile);
}

void PerformanceMonitor(bool) {}

void RegisterAllModifierUIs() {}

void DrawModifiersEditor() {}
