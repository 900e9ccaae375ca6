#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class IMaterialService;
class IModelService;

/// A priority model holds start-up for about two seconds at most: this many questions whether it is ready, with a
/// pause of this length after each no.
inline constexpr int kPriorityModelPolls = 200;
inline constexpr std::chrono::milliseconds kPriorityModelPollInterval{10};

/// Passes at least the time it is given.
using PauseFunction = std::function<void(std::chrono::milliseconds)>;

/// Sleeps the calling thread, on the steady clock.
void SleepFor(std::chrono::milliseconds time);

/// Waits for a model that the service is loading, asking once more after the last pause. A ready model is taken from
/// the service and its number of meshes logged; one still not ready is named on standard error, and start-up goes
/// on without it.
void AwaitPriorityModel(IModelService& service, const std::string& path, const PauseFunction& pause = SleepFor);

/// The resource services of a running engine. It owns the two that have a loader thread.
class ResourceServices
{
public:
    ResourceServices() = default;
    ~ResourceServices() { Stop(); }
    ResourceServices(const ResourceServices&) = delete;
    ResourceServices& operator=(const ResourceServices&) = delete;

    /// Loads the textures and materials that the working directory's list files name, those with priority before it
    /// returns and the others in the background, and starts importing the priority models.
    void Start();

    /// Waits for each priority model in list order, then queues the background models. Whatever the caller does
    /// between `Start` and this overlaps the imports.
    void AwaitPriorityModels();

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
    std::vector<std::string> m_priorityModels;   ///< Until `AwaitPriorityModels`.
    std::vector<std::string> m_backgroundModels; ///< The same.

    // Whose materials were last collected, and how many it had loaded by then.
    const IMaterialService* m_collectedFrom = nullptr;
    int m_collectedCount = 0;
};
