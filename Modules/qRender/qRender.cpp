/*
 * Runs the life of the 3D view: startUp creates the State that holds the window and its OpenGL
 * objects, Loop draws one frame with it, and ShouldClose tells the caller when to stop. Commands
 * reach it through g_renderSettings and g_closing, which are read once a frame or once a check.
 */
#include "qRender.h"

#include "gl/qSceneRenderer.h"
#include "gl/qTextureUploader.h"
#include "platform/qSignals.h"
#include "qCamera.h"
#include "qMaterialManager.h"
#include "qRenderState.h"
#include "qRenderVariables.h"
#include "qWindow.h"

#include <GLFW/glfw3.h>

#include <utility>

std::function<void()> pendingDeformCallback;

namespace
{

long long g_frameLimit = -1;

} // namespace

/// The window comes first, so that it outlives the OpenGL objects of the rest.
struct Render::State
{
    std::shared_ptr<Window> window = Window::Open();
    SceneRenderer scene;
    TextureUploader textures;
    long long framesDrawn = 0;
};

Render::Render() = default;

Render::~Render()
{
    // Another loader may have been set since, and that one must stay. This runs before m_state is
    // destroyed, so the global does not outlive its target.
    if (m_state && SRV_TEXTURE::g_textureLoader == &m_state->textures)
        SRV_TEXTURE::SetTextureLoader(nullptr);
}

void Render::startUp(IMaterialService* /*materialService*/)
{
    camera.SetFieldOfView(*Var::cameraFov);
    camera.LookAt({*Var::cameraStartX, *Var::cameraStartY, *Var::cameraStartZ}, glm::vec3(0.0f));

    // If this throws, m_state stays null: Loop then does nothing and ShouldClose returns true.
    m_state = std::make_unique<State>();
    g_closing = {};
    SRV_TEXTURE::SetTextureLoader(&m_state->textures);
    SRV_TEXTURE::LoadTextures();
}

void Render::Loop()
{
    if (!m_state)
        return;
    camera.SetFieldOfView(*Var::cameraFov);
    // The exchange empties the set, so a request is carried out once.
    for (const std::string& name : std::exchange(g_renderSettings.shadersToReload, {}))
        m_state->scene.ReloadShader(name);

    glm::ivec2 pixels{0};
    glfwGetFramebufferSize(m_state->window->Handle(), &pixels.x, &pixels.y);
    m_state->scene.Draw(pixels);
    ++m_state->framesDrawn;
}

bool Render::ShouldClose()
{
    if (!m_state || IsTerminationRequested() || (g_frameLimit >= 0 && m_state->framesDrawn >= g_frameLimit))
        return true;
    // The flag flips on the first check after a request, so the popup is raised once and a user
    // who hides it is not asked again for the same request.
    if (g_closing.requests > 0 && !std::exchange(g_closing.asked, true))
        *Var::showConfirmExitPopup = true;
    return g_closing.confirmed || g_closing.requests > 1;
}

void SetFrameLimit(long long frames)
{
    g_frameLimit = frames;
}

IMaterialService* GetGlobalMaterialService()
{
    return materialManager.getService();
}
