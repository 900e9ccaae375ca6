#pragma once

#include "qMeshData.h"

#include <string>
#include <vector>

class IMaterialService;

/// Imports STL, OBJ, PLY, FBX and DAE files, at once or on a loader thread, and caches them by absolute path.
/// Safe to call from any thread.
class QRESOURCES_API IModelService
{
public:
    /// Ends an import in progress at once, then waits for the loader thread to go through its queue, which it no longer
    /// imports; `CancelPendingLoads` first drops the queue.
    virtual ~IModelService() = default;

    /// Notes models to be queued when `LoadModel` first asks for them. It queues nothing by itself.
    virtual void RegisterDeferredModels(const std::vector<std::string>& paths) = 0;

    /// Queues a model for the loader thread, unless it has been queued before.
    virtual void LoadModelAsync(const std::string& path) = 0;

    /// Starts the loader thread, unless it is running.
    virtual void StartAsyncWorker() = 0;

    /// A copy of the model's meshes, from the cache or else from the file, with the file's folder and stem.
    /// A failure is logged and gives no meshes; `directory` and `baseName` are then untouched and nothing is cached.
    virtual std::vector<MeshData> LoadModel(const std::string& path, std::string& directory, std::string& baseName) = 0;

    /// Whether the loader thread is done with the model, even if its import failed.
    virtual bool IsModelReady(const std::string& path) = 0;

    /// Forgets the queued models that the loader thread has not started on.
    virtual void CancelPendingLoads() = 0;
};

/// A new service, which also becomes the global one. Its meshes point into `materialService`, which may be null.
QRESOURCES_API IModelService* CreateModelService(IMaterialService* materialService);

/// Destroys a service, and clears the global one if it was that. Null is allowed.
QRESOURCES_API void DestroyModelService(IModelService* service);

QRESOURCES_API void SetGlobalModelService(IModelService* service);

/// Null until a service is created or set.
QRESOURCES_API IModelService* GetGlobalModelService();
