#pragma once

#include "qMeshData.h"

#include <memory>
#include <string>
#include <vector>

class IMaterialService;

/// A model as the service keeps it. It never changes once loaded, so it is handed on, not copied.
struct LoadedModel
{
    std::vector<MeshData> meshes;
    std::string directory; ///< The file's folder, absolute.
    std::string baseName;  ///< The file's name up to its last dot.
};

using SharedModel = std::shared_ptr<const LoadedModel>;

/// How a model that was asked for stands: loaded, failed, or neither yet.
struct ModelOutcome
{
    SharedModel model;   ///< Set once the model has loaded.
    std::string failure; ///< Why it did not load, as the log says it; set once it has failed.

    bool IsDone() const { return model || !failure.empty(); }
};

/// Imports STL, OBJ, PLY, FBX and DAE files, at once or on loader threads, and caches them by absolute path.
/// Safe to call from any thread.
///
/// A failure is remembered with the file's size and modification time: the file is not imported again until either
/// changes. An import that another process ended is the exception: its failure is told to those who asked for the
/// model before, and the next request imports the file again.
class QRESOURCES_API IModelService
{
public:
    /// Ends the imports in progress at once, then waits for the loader threads to go through their queue, which they no
    /// longer import; `CancelPendingLoads` first drops the queue.
    virtual ~IModelService() = default;

    /// Notes models to be queued when `LoadModel` first asks for them. It queues nothing by itself.
    virtual void RegisterDeferredModels(const std::vector<std::string>& paths) = 0;

    /// Queues a model for the loader threads, unless it has been queued before.
    virtual void LoadModelAsync(const std::string& path) = 0;

    /// Starts the loader threads, unless they are running.
    virtual void StartAsyncWorker() = 0;

    /// A copy of the model's meshes, from the cache or else from the file, with the file's folder and stem. It waits
    /// for an import of the same file that is under way rather than start another.
    /// A failure is logged and gives no meshes; `directory` and `baseName` are then untouched and nothing is cached.
    /// A remembered failure gives no meshes at once, and is not logged again (`TakeModel` tells its reason).
    virtual std::vector<MeshData> LoadModel(const std::string& path, std::string& directory, std::string& baseName) = 0;

    /// Whether the loader threads are done with the model, even if its import failed.
    virtual bool IsModelReady(const std::string& path) = 0;

    /// Forgets the queued models that the loader threads have not started on.
    virtual void CancelPendingLoads() = 0;

    /// Has the loader threads load the model unless it is loaded, being loaded, or failed and unchanged since. Unlike
    /// `LoadModelAsync`, it asks again for a model that was loaded and handed over, or whose file has changed.
    virtual void RequestModel(const std::string& path) = 0;

    /// Never waits. A loaded model is handed over, and from then on the service keeps it only for as long as someone
    /// holds it, so that the caller's copy of it can be the only one; a later request loads it again.
    virtual ModelOutcome TakeModel(const std::string& path) = 0;
};

/// A new service, which also becomes the global one. Its meshes point into `materialService`, which may be null.
QRESOURCES_API IModelService* CreateModelService(IMaterialService* materialService);

/// Destroys a service, and clears the global one if it was that. Null is allowed.
QRESOURCES_API void DestroyModelService(IModelService* service);

QRESOURCES_API void SetGlobalModelService(IModelService* service);

/// Null until a service is created or set.
QRESOURCES_API IModelService* GetGlobalModelService();
