#pragma once

#include "IModelService.h"
#include "platform/qOpenFile.h"
#include "qImportProcess.h"
#include "qLoadQueue.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

/// The model service. Every path that it keeps is absolute.
///
/// Each import runs in the import program, so that a damaged file fails that import alone: a crash, a failed
/// assertion, running out of memory or out of time is logged as its failure, and the service goes on. No lock is held
/// while an import runs, so imports of different files run side by side, and one of a file that is already being
/// imported waits for that one.
class ModelServiceImpl final : public IModelService
{
public:
    explicit ModelServiceImpl(IMaterialService* materialService);

    /// Ends the imports in progress at once, and lets the loader threads through the rest of the queue without
    /// importing.
    ~ModelServiceImpl() override;

    /// For the imports that start from now on, in place of the limits that each file's size gives
    /// (`ImportLimits::ForFile`).
    void SetImportLimits(const ImportLimits& limits);

    /// Called with the absolute path of every import as it starts, on the thread that runs it. For tests that count
    /// imports.
    void SetImportHook(std::function<void(const std::string&)> hook);

    void RegisterDeferredModels(const std::vector<std::string>& paths) override;
    void LoadModelAsync(const std::string& path) override;
    void StartAsyncWorker() override;
    std::vector<MeshData> LoadModel(const std::string& path, std::string& directory, std::string& baseName) override;
    bool IsModelReady(const std::string& path) override;
    void CancelPendingLoads() override;
    void RequestModel(const std::string& path) override;
    ModelOutcome TakeModel(const std::string& path) override;

    /// About half the cores, at least one and at most four: imports are heavy, and the frame needs a core.
    static int LoaderThreadCount();

private:
    /// A model that is loaded, held by the cache until it is handed over, and then only by whoever took it.
    struct CacheEntry
    {
        SharedModel held;
        std::weak_ptr<const LoadedModel> handedOver;

        SharedModel Get() const { return held ? held : handedOver.lock(); }
    };

    /// Why a file did not load, and the state of the file that failed.
    struct Failure
    {
        std::optional<FileStamp> stamp;
        std::string reason;
        /// Told to those who asked before it, and forgotten by the next request: an import that another process
        /// ended says nothing about the file.
        bool once = false;
    };

    /// What one import gave.
    struct Imported
    {
        SharedModel model;
        Failure failure;
        bool cancelled = false;
    };

    void AsyncWorker();

    /// The model from the cache, or else after waiting for an import of it under way, or else imported now; or why
    /// there is none. A remembered failure of an unchanged file is given at once.
    ModelOutcome Obtain(const std::string& absolutePath);

    /// What `Obtain` would give without importing, if anything; drops what is stale. The caller holds `m_cacheMutex`.
    std::optional<ModelOutcome> Known(const std::string& absolutePath);
    SharedModel Find(const std::string& absolutePath);
    void Keep(const std::string& absolutePath, const Imported& imported);

    Imported ImportGuarded(const std::string& absolutePath);
    Imported Import(const std::string& absolutePath);
    ImportLimits LimitsFor(std::uint64_t fileSize);

    void QueueIfDeferred(const std::string& absolutePath);

    /// False when the path has been queued before. The caller holds `m_progressMutex`.
    bool QueueOnce(const std::string& absolutePath);

    IMaterialService* m_materialService;

    std::unordered_map<std::string, CacheEntry> m_cache;
    std::unordered_map<std::string, Failure> m_failures;
    std::unordered_set<std::string> m_importing;
    std::condition_variable m_importEnded;
    std::function<void(const std::string&)> m_importHook;
    std::mutex m_cacheMutex; ///< Guards the five above.

    std::mutex m_limitsMutex;
    std::optional<ImportLimits> m_limits; ///< Guarded by `m_limitsMutex`.
    ImportProcesses m_imports;

    std::unordered_set<std::string> m_deferred;
    std::unordered_set<std::string> m_queued; ///< Keeps the paths that have become ready.
    std::unordered_set<std::string> m_ready;
    std::mutex m_progressMutex;

    LoadQueue m_queue;
};
