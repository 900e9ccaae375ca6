#pragma once

#include "IModelService.h"
#include "qImportProcess.h"
#include "qLoadQueue.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

/// What one model file gave.
struct ModelCacheEntry
{
    std::vector<MeshData> meshes;
    std::string directory;
    std::string baseName;
};

/// The model service. Every path that it keeps is absolute. A long import holds up other imports and nothing else.
///
/// Each import runs in the import program, so that a damaged file fails that import alone: a crash, a failed
/// assertion, running out of memory or out of time is logged as its failure, and the service goes on.
class ModelServiceImpl final : public IModelService
{
public:
    explicit ModelServiceImpl(IMaterialService* materialService);

    /// Ends an import in progress at once, and lets the loader thread through the rest of its queue without importing.
    ~ModelServiceImpl() override;

    /// For the imports that start from now on. The defaults are `ImportLimits::Default()`.
    void SetImportLimits(const ImportLimits& limits);

    void RegisterDeferredModels(const std::vector<std::string>& paths) override;
    void LoadModelAsync(const std::string& path) override;
    void StartAsyncWorker() override;
    std::vector<MeshData> LoadModel(const std::string& path, std::string& directory, std::string& baseName) override;
    bool IsModelReady(const std::string& path) override;
    void CancelPendingLoads() override;

private:
    void AsyncWorker();

    /// The cached model, imported first if need be; null after a logged failure.
    const ModelCacheEntry* FindOrImport(const std::string& absolutePath);
    const ModelCacheEntry* Find(const std::string& absolutePath);
    const ModelCacheEntry* Import(const std::string& absolutePath);

    void QueueIfDeferred(const std::string& absolutePath);

    /// False when the path has been queued before. The caller holds `m_progressMutex`.
    bool QueueOnce(const std::string& absolutePath);

    IMaterialService* m_materialService;

    /// An entry is never changed or removed, so it can be read without the lock.
    std::unordered_map<std::string, ModelCacheEntry> m_cache;
    std::mutex m_cacheMutex;

    std::mutex m_importMutex;
    ImportLimits m_limits = ImportLimits::Default(); ///< Guarded by `m_importMutex`.
    ImportProcesses m_imports;

    std::unordered_set<std::string> m_deferred;
    std::unordered_set<std::string> m_queued; ///< Keeps the paths that have become ready.
    std::unordered_set<std::string> m_ready;
    std::mutex m_progressMutex;

    LoadQueue m_queue;
};
