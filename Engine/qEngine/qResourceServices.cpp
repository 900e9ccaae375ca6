/*
 * Brings up textures, materials and models in that order, since materials are built on the texture
 * service and models on a material service. Start loads the priority materials and leaves the
 * other files to loader threads; AwaitPriorityModels then waits for the urgent models and queues
 * the background ones. Finished materials reach `materialManager` when CollectLoadedMaterials
 * polls the service. Stop takes down the two services with loader threads and also runs first in
 * every Start.
 */
#include "qResourceServices.h"

#include "IMaterialService.h"
#include "IModelService.h"
#include "platform/qSignals.h"
#include "qLogger.h"
#include "qLuaLists.h"
#include "qMaterialManager.h"
#include "qRender.h"
#include "qText.h"
#include "qTextureServiceAdapter.h"

#include <iostream>
#include <thread>
#include <utility>

namespace
{

void LoadTextures()
{
    ITextureService* textures = GetGlobalTextureService();
    textures->InitFromDirectory("content", LoadTextureListFromLua("configs/ui_textures.lua"));

    // Never freed: the bridge belongs to a library that outlives this one.
    static auto* const provider = new TextureServiceAdapter(textures);
    SetTextureProvider(provider);
}

void RegisterPriorityMaterial(const IMaterialService& service, const std::string& name)
{
    if (!service.GetIsReadyForMaterial(name))
        return;
    const M_Material* loaded = service.GetByName(name);
    if (!loaded)
    {
        std::cerr << "Failed to get material: " << EscapeControlCharacters(name) << std::endl;
        return;
    }
    M_Material material = *loaded;
    material.name = name;
    materialManager.addMaterial(material);
}

} // namespace

void SleepFor(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

void AwaitPriorityModel(IModelService& service, const std::string& path, const PauseFunction& pause)
{
    for (int poll = 0; poll < kPriorityModelPolls && !service.IsModelReady(path) && !IsTerminationRequested(); ++poll)
        pause(kPriorityModelPollInterval);
    if (!service.IsModelReady(path))
    {
        std::cerr << "[ModelInit] Timed out waiting for model: " << EscapeControlCharacters(path) << std::endl;
        return;
    }
    std::string directory;
    std::string baseName;
    // A failed import also counts as ready, so LoadModel may return no meshes and the log then
    // reports 0.
    LOG.String("Model loaded with meshes: " + std::to_string(service.LoadModel(path, directory, baseName).size()));
}

void ResourceServices::Start()
{
    Stop();
    LoadTextures();
    StartMaterials();
    StartModels();
}

void ResourceServices::StartMaterials()
{
    m_materials = CreateMaterialService(GetGlobalTextureService());
    materialManager.setService(m_materials);

    const std::vector<std::string> priorityNames = LoadMaterialListFromLua("configs/materials_loader.lua");
    // The names must be set before LoadAll, which uses them to choose what it loads at once.
    m_materials->SetPriorityList(priorityNames);
    m_materials->InitFromFiles("configs/materials_list.lua", "");
    m_materials->LoadAll();

    // Before the loader thread starts, since a later file of the same name overwrites what is being copied here.
    for (const std::string& name : priorityNames)
        RegisterPriorityMaterial(*m_materials, name);
    m_materials->StartAsyncWorker();
    materialManager.logAllMaterialNames();
}

void ResourceServices::StartModels()
{
    m_models = CreateModelService(GetGlobalMaterialService());
    SetGlobalModelService(m_models);

    m_priorityModels = LoadModelListFromLua("../configs/priority_models.lua");
    m_backgroundModels = LoadModelListFromLua("../configs/async_models.lua");
    m_models->StartAsyncWorker();
    // Only the priority models are queued here; the background ones wait so that they cannot get
    // ahead.
    for (const std::string& path : m_priorityModels)
        m_models->LoadModelAsync(path);
}

void ResourceServices::AwaitPriorityModels()
{
    if (!m_models)
        return;
    for (const std::string& path : std::exchange(m_priorityModels, {}))
        AwaitPriorityModel(*m_models, path);
    for (const std::string& path : std::exchange(m_backgroundModels, {}))
        m_models->LoadModelAsync(path);
}

void ResourceServices::Stop()
{
    // Models go first: their loader thread reads materials.
    if (m_models)
    {
        m_models->CancelPendingLoads();
        DestroyModelService(std::exchange(m_models, nullptr));
    }
    if (m_materials)
    {
        // The manager is detached before the service is destroyed, unless it has been given
        // another service meanwhile.
        if (materialManager.getService() == m_materials)
            materialManager.setService(nullptr);
        m_materials->CancelPendingLoads();
        DestroyMaterialService(std::exchange(m_materials, nullptr));
    }
    // A later service could be allocated at the same address, and with an equal count its
    // materials would be taken for collected.
    m_collectedFrom = nullptr;
    m_priorityModels.clear();
    m_backgroundModels.clear();
}

void ResourceServices::CollectLoadedMaterials()
{
    const IMaterialService* service = materialManager.getService();
    if (!service)
        return;
    // The count is read before the copy. If it is 5 and a sixth file arrives while copying, the
    // next call sees 6 and looks again; read afterwards, 6 would be stored and that material could
    // be missed.
    const int loaded = service->GetLoaded();
    if (service == m_collectedFrom && loaded == m_collectedCount)
        return;
    m_collectedFrom = service;
    m_collectedCount = loaded;

    for (const auto& [name, material] : service->GetAllMaterials())
    {
        // A name the manager already holds keeps its present material, even if a later file has
        // replaced it in the service.
        if (!materialManager.contains(name) && service->GetIsReadyForMaterial(name))
            materialManager.addMaterial(material);
    }
}
