/*
 * Carries out the commands of scripts and the console, mostly by changing shared state that the
 * renderer picks up later: colours and shader names in g_renderSettings, the answer to a close
 * request in g_closing. Undo, redo and the camera calls pass straight on to their global objects.
 */
#include "qRenderCommands.h"

#include "qCamera.h"
#include "qRender.h"
#include "qRenderState.h"
#include "qRenderVariables.h"
#include "qUndoManager.h"
#include "qVectorMath.h"

#include <GLFW/glfw3.h>

namespace
{

template <typename Color>
void StoreColor(Color& setting, const Color& color)
{
    // One bad component rejects the whole colour. Otherwise (2, 0.5, -1) is stored as (1, 0.5, 0).
    if (AllFinite(color))
        setting = glm::clamp(color, 0.0f, 1.0f);
}

} // namespace

void Undo()
{
    g_undoManager.undo();
}

void Redo()
{
    g_undoManager.redo();
}

void EnableClose()
{
    g_closing.confirmed = true;
}

void DisableClose()
{
    // Clears the count too, so the next request asks again instead of passing for a second one.
    g_closing = {};
    *Var::showConfirmExitPopup = false;
}

bool ToggleVSync()
{
    g_renderSettings.vsync = !g_renderSettings.vsync;
    // Without a window the setting just waits; the Window constructor applies it.
    if (g_window)
        glfwSwapInterval(g_renderSettings.vsync);
    return g_renderSettings.vsync;
}

void ToggleDeformationMap()
{
    Toggle(Var::showDeformationMap);
}

void r_ReloadShader(std::string shaderName)
{
    g_renderSettings.shadersToReload.insert(std::move(shaderName));
}

void SetLightColor(Vec3 color)
{
    StoreColor(g_renderSettings.lightColor, ToGlm(color));
}

void SetClearColor(Vec3 color, float alpha)
{
    StoreColor(g_renderSettings.clearColor, glm::vec4(ToGlm(color), alpha));
}

void SetModelColor(Vec3 color)
{
    StoreColor(g_renderSettings.modelColor, ToGlm(color));
}

Vec3 getCameraPosition()
{
    return ToVec3(camera.GetPosition());
}

void setCameraPosition(Vec3 position)
{
    camera.SetPosition(ToGlm(position));
}
