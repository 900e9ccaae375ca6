#include "qEngine.h"

#include "graph/qGlobalVariables.h"
#include "qEditor.h"
#include "qModelLoader.h"
#include "qObjectPool.h"
#include "qRender.h"
#include "qResourceServices.h"
#include "qTimeSystem.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <memory>
#include <utility>

namespace
{

/// `~Engine` destructs it; its storage lasts as long as the process.
UIEditor* const g_uiEditor = new UIEditor;
ObjectPool<Render> renderPool;
Render* g_renderer = nullptr;
ResourceServices g_services;

} // namespace

Engine::Engine() = default;

Engine::~Engine()
{
    std::destroy_at(g_uiEditor);
    Shutdown();
    g_services.Stop();
}

void Engine::Initialize()
{
    ReloadGlobalVars("configs/vars.lua");
    ReloadGlobalVars("configs/camera_init.lua");
    g_services.Start();

    glfwInit(); // A failure shows when the renderer tries to open its window.
    Shutdown();
    g_renderer = renderPool.create();
    g_renderer->startUp(g_services.Materials());

    g_uiEditor->InitEditor();
    // Last, so that the window and the editor start while the priority models import.
    g_services.AwaitPriorityModels();
}

void Engine::RunApplication()
{
    while (g_renderer && !g_renderer->ShouldClose())
    {
        TimeSystem::Update();
        Update();

        glfwPollEvents();
        g_renderer->input.ProcessInput(g_window, static_cast<float>(TimeSystem::DeltaTime()));

        ModelLoader::AddReadyModels();
        g_renderer->Loop();
        g_uiEditor->DrawEventTick();
        // A copy, so that the callback may replace or clear itself.
        if (const auto deform = pendingDeformCallback)
            deform();

        glfwSwapBuffers(g_window);
    }
}

void Engine::Update()
{
    g_services.CollectLoadedMaterials();
}

void Engine::Shutdown()
{
    ModelLoader::DropRequests();
    renderPool.destroy(std::exchange(g_renderer, nullptr));
}
