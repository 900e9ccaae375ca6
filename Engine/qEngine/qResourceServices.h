#pragma once

class IMaterialService;
class IModelService;

/// The resource services of a running engine. It owns the two that have a loader thread.
class ResourceServices
{
public:
    ResourceServices() = default;
    ~ResourceServices() { Stop(); }
    ResourceServices(const ResourceServices&) = delete;
    ResourceServices& operator=(const ResourceServices&) = delete;

    /// Loads the textures, materials and models that the working directory's list files name: those with priority
    /// before it returns, the others in the background.
    void Start();

    /// Drops what is still queued, waits for the loader threads and destroys their services.
    void Stop();

    /// Adds the materials that have finished loading to `materialManager`. Copies nothing when there are none.
    void CollectLoadedMaterials();

    /// Null unless started.
    IMaterialService* Materials() const { return m_materials; }

private:
    void StartMaterials();
    void StartModels();

    IMaterialService* m_materials = nullptr;
    IModelService* m_models = nullptr;

    // Whose materials were last collected, and how many it had loaded by then.
    const IMaterialService* m_collectedFrom = nullptr;
    int m_collectedCount = 0;
};
