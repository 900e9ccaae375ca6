/*
 * Loads model files through the import runner, caches the results by absolute path, and remembers
 * failures. Paths reach the loader threads through a queue; `AsyncWorker` and the blocking
 * `LoadModel` both go through `Obtain`, which lets one thread import a given path while others
 * wait for its result. `m_cacheMutex` guards the cache, the failures and the paths being imported,
 * `m_progressMutex` the deferred, queued and ready sets, and `m_limitsMutex` the limits; no method
 * here holds two of them at once. Imports run with none of them held.
 */
#include "qModelServiceImpl.h"

#include "qLoadLog.h"
#include "qModelImport.h"
#include "qText.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <limits>
#include <thread>

namespace fs = std::filesystem;

namespace
{

constexpr LoadLog kLog{"[ModelService] ", "qModelServiceImpl"};

/// No model file is this short: anything shorter is a damaged or a wrong file.
constexpr std::size_t kSmallestModelFile = 64;

/// What the file-reading helpers take as the most that a file may hold.
constexpr std::uint64_t kLargestModelFile = std::numeric_limits<std::int32_t>::max();

constexpr int kMostLoaderThreads = 4;

constexpr const char* kNoReason = "the importer gave no reason";

IModelService* g_modelService = nullptr;

/// One spelling for every path to a file. Links to folders are resolved, since a workspace reaches its content through
/// one; the file's own name is kept, since it names the model and its format.
std::string AbsolutePath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return path;
    // If /work/content links to /data, /work/content/brass.stl becomes /data/brass.stl; a link
    // that is the file itself is left unresolved.
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    return error ? absolute : folder / absolute.filename();
}

std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

/// Why a file could not be opened for reading; `openError` is what opening it left in errno.
std::string WhyNotOpened(const std::string& path, int openError)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Asked before `error`, because a missing file may set that as well.
    if (status.type() == fs::file_type::not_found)
        return "there is no such file";
    if (error)
        return ToLower(error.message());
    if (fs::is_directory(status))
        return "it is a folder";
    if (!fs::is_regular_file(status))
        return "it is not a regular file";
    if (openError == EACCES || openError == EPERM)
        return "it is not readable";
    return ToLower(std::generic_category().message(openError));
}

/// Why a file of this size is no model file; empty when it may be one.
std::string WhyNotModelSized(std::uint64_t size)
{
    if (size < kSmallestModelFile)
        return "it is too small (" + std::to_string(size) + " bytes)";
    if (size > kLargestModelFile)
        return "it is too large (" + std::to_string(size) + " bytes)";
    return "";
}

} // namespace

ModelServiceImpl::ModelServiceImpl(IMaterialService* materialService) : m_materialService(materialService) {}

ModelServiceImpl::~ModelServiceImpl()
{
    // Done in the body, and so before any member is destroyed, while loader threads may still be
    // inside `Run`.
    m_imports.Close();
}

void ModelServiceImpl::SetImportLimits(const ImportLimits& limits)
{
    const std::scoped_lock lock(m_limitsMutex);
    m_limits = limits;
}

void ModelServiceImpl::SetImportHook(std::function<void(const std::string&)> hook)
{
    const std::scoped_lock lock(m_cacheMutex);
    m_importHook = std::move(hook);
}

int ModelServiceImpl::LoaderThreadCount()
{
    // Half the hardware threads, from 1 to 4: 6 give 3 and 16 give 4. The lower bound also covers
    // a count of 0, which the library returns when it cannot tell.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, kMostLoaderThreads);
}

void ModelServiceImpl::RegisterDeferredModels(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
    {
        const std::string absolutePath = AbsolutePath(path);
        const std::scoped_lock lock(m_progressMutex);
        if (m_queued.contains(absolutePath))
            continue;
        m_deferred.insert(absolutePath);
        std::cout << "[ModelService] Deferred model registered: " << EscapeControlCharacters(absolutePath) << std::endl;
    }
}

void ModelServiceImpl::LoadModelAsync(const std::string& path)
{
    const std::string absolutePath = AbsolutePath(path);
    const std::scoped_lock lock(m_progressMutex);
    if (!QueueOnce(absolutePath))
        std::cout << "[ModelService]Deferred load skipped (already loading/ready): "
                  << EscapeControlCharacters(absolutePath) << std::endl;
}

void ModelServiceImpl::StartAsyncWorker()
{
    m_queue.Start([this] { AsyncWorker(); }, LoaderThreadCount());
}

std::vector<MeshData> ModelServiceImpl::LoadModel(const std::string& path, std::string& directory,
                                                  std::string& baseName)
{
    const std::string absolutePath = AbsolutePath(path);
    SharedModel model = Find(absolutePath);
    if (!model)
    {
        // Queued although this thread obtains the model itself, because only `AsyncWorker` marks a
        // path ready. The loader thread then waits for this import or finds its result.
        QueueIfDeferred(absolutePath);
        model = Obtain(absolutePath).model;
    }
    if (!model)
        return {};
    directory = model->directory;
    baseName = model->baseName;
    // A copy of the meshes, so the caller may change them without touching the cached model.
    return model->meshes;
}

bool ModelServiceImpl::IsModelReady(const std::string& path)
{
    const std::string absolutePath = AbsolutePath(path);
    const std::scoped_lock lock(m_progressMutex);
    return m_ready.contains(absolutePath);
}

void ModelServiceImpl::CancelPendingLoads()
{
    const std::scoped_lock lock(m_progressMutex);
    // With the mark gone a path can be queued again. Paths that a loader thread has already taken
    // keep theirs.
    for (const std::string& path : m_queue.TakeAll())
        m_queued.erase(path);
}

void ModelServiceImpl::RequestModel(const std::string& path)
{
    const std::string absolutePath = AbsolutePath(path);
    {
        const std::scoped_lock lock(m_cacheMutex);
        // A known failure also ends the request; `Known` drops it if the file has changed since,
        // which lets the file be tried again.
        if (m_importing.contains(absolutePath) || Known(absolutePath))
            return;
    }
    const std::scoped_lock lock(m_progressMutex);
    // Marked but, unlike in `QueueOnce`, pushed even when the mark was there: marks outlast the
    // load and would block a retry.
    m_queued.insert(absolutePath);
    m_queue.Push(absolutePath);
}

ModelOutcome ModelServiceImpl::TakeModel(const std::string& path)
{
    const std::string absolutePath = AbsolutePath(path);
    const std::scoped_lock lock(m_cacheMutex);
    if (const auto found = m_cache.find(absolutePath); found != m_cache.end())
    {
        CacheEntry& entry = found->second;
        if (SharedModel model = entry.Get())
        {
            // Noted before `model` is moved into the result. With `held` reset, the entry can
            // later come up empty, and `Known` then drops it so that the model is imported anew.
            entry.handedOver = model;
            entry.held.reset();
            return {.model = std::move(model)};
        }
    }
    // Read directly rather than through `Known`, which would discard a failure marked `once`
    // before it could be reported.
    if (const auto failed = m_failures.find(absolutePath); failed != m_failures.end())
        return {.failure = failed->second.reason};
    // Neither a model nor a reason, as while the import is still under way.
    return {};
}

void ModelServiceImpl::AsyncWorker()
{
    while (const std::optional<std::string> path = m_queue.WaitForNext())
    {
        Obtain(*path);
        const std::scoped_lock lock(m_progressMutex);
        // Also after a failure, so ready means that the loader thread is done with the path, not
        // that there is a model.
        m_ready.insert(*path);
    }
}

ModelOutcome ModelServiceImpl::Obtain(const std::string& absolutePath)
{
    std::function<void(const std::string&)> hook;
    {
        std::unique_lock lock(m_cacheMutex);
        // Another thread's result is then found by `Known`. After an import that was cancelled or
        // ended from outside, one waiter goes on to import and the others wait again.
        m_importEnded.wait(lock, [&] { return !m_importing.contains(absolutePath); });
        if (std::optional<ModelOutcome> known = Known(absolutePath))
            return *known;
        m_importing.insert(absolutePath);
        hook = m_importHook;
    }

    // Called on a copy and without the lock, so that a slow hook holds up no lookup. It has to
    // return normally, since the path stays in `m_importing` until the erase below.
    if (hook)
        hook(absolutePath);
    const Imported imported = ImportGuarded(absolutePath);

    {
        const std::scoped_lock lock(m_cacheMutex);
        // Erased and kept under one lock, so a waiter that sees the path gone also sees the
        // result.
        m_importing.erase(absolutePath);
        Keep(absolutePath, imported);
    }
    // All are woken because threads waiting for different paths share this condition.
    m_importEnded.notify_all();
    return {.model = imported.model, .failure = imported.failure.reason};
}

// The caller must hold `m_cacheMutex`, because stale entries are erased here.
std::optional<ModelOutcome> ModelServiceImpl::Known(const std::string& absolutePath)
{
    if (const auto found = m_cache.find(absolutePath); found != m_cache.end())
    {
        if (SharedModel model = found->second.Get())
            return ModelOutcome{.model = std::move(model)};
        // The model was handed over and is gone since; the path counts as unknown unless a failure
        // is on record.
        m_cache.erase(found);
    }
    const auto failed = m_failures.find(absolutePath);
    if (failed == m_failures.end())
        return std::nullopt;
    if (!failed->second.once && failed->second.stamp == StampOf(absolutePath.c_str()))
        return ModelOutcome{.failure = failed->second.reason};
    // The file has changed since, or the import was ended from outside: the failure says nothing about the file.
    m_failures.erase(failed);
    return std::nullopt;
}

SharedModel ModelServiceImpl::Find(const std::string& absolutePath)
{
    const std::scoped_lock lock(m_cacheMutex);
    const auto found = m_cache.find(absolutePath);
    return found == m_cache.end() ? nullptr : found->second.Get();
}

void ModelServiceImpl::Keep(const std::string& absolutePath, const Imported& imported)
{
    // A cancelled import leaves no trace, so the next request tries again. A success need not
    // clear an old failure, since `Known` removed it before the import could begin.
    if (imported.model)
        m_cache[absolutePath] = {.held = imported.model};
    else if (!imported.cancelled)
        m_failures[absolutePath] = imported.failure;
}

ModelServiceImpl::Imported ModelServiceImpl::ImportGuarded(const std::string& absolutePath)
{
    // One bad file must not end a loader thread, and with it the process.
    std::string reason;
    try
    {
        return Import(absolutePath);
    }
    catch (const std::exception& error)
    {
        reason = error.what();
    }
    catch (...)
    {
        reason = "unknown error";
    }
    kLog.Error("Failed to load: " + absolutePath + " (" + reason + ")");
    // The stamp ties the failure to the file's present state, so the same file is not imported
    // again until it changes.
    return {.failure = {StampOf(absolutePath.c_str()), reason}};
}

ModelServiceImpl::Imported ModelServiceImpl::Import(const std::string& absolutePath)
{
    // The importer reads the file from the same descriptor, so it sees the file that was measured here.
    const OpenFile file = OpenFile::ForReading(absolutePath.c_str());
    // Saved at once, since later library calls may overwrite errno.
    const int openError = errno;
    if (!file.IsOpen())
    {
        const std::string reason = WhyNotOpened(absolutePath, openError);
        kLog.Error("Failed to read " + absolutePath + ": " + reason);
        return {.failure = {StampOf(absolutePath.c_str()), reason}};
    }
    const std::optional<FileStamp> stamp = file.Stamp();
    const std::uint64_t size = stamp ? stamp->size : 0;
    if (const std::string reason = WhyNotModelSized(size); !reason.empty())
    {
        kLog.Error("Failed to read " + absolutePath + ": " + reason);
        return {.failure = {stamp, reason}};
    }

    ModelImport imported =
        m_imports.Run(file, ModelFormatHint(LastDotPart(absolutePath)), m_materialService, LimitsFor(size));
    if (imported.cancelled)
        return {.cancelled = true};
    if (!imported.succeeded)
    {
        const std::string reason = imported.error.empty() ? kNoReason : imported.error;
        // An import that another process ended says nothing about the file, and is not the importer's failure.
        if (imported.endedFromOutside)
        {
            kLog.Error("Import failed: " + reason + " (" + absolutePath + ")");
            // `once` makes `Known` discard the failure even if the stamp still matches.
            return {.failure = {.stamp = stamp, .reason = reason, .once = true}};
        }
        kLog.Error("Assimp error: " + reason + " (" + absolutePath + ")");
        return {.failure = {stamp, reason}};
    }
    auto model = std::make_shared<LoadedModel>(
        LoadedModel{std::move(imported.meshes), FolderPart(absolutePath), FileStem(absolutePath)});
    return {.model = std::move(model)};
}

ImportLimits ModelServiceImpl::LimitsFor(std::uint64_t fileSize)
{
    const std::scoped_lock lock(m_limitsMutex);
    return m_limits ? *m_limits : ImportLimits::ForFile(fileSize);
}

void ModelServiceImpl::QueueIfDeferred(const std::string& absolutePath)
{
    const std::scoped_lock lock(m_progressMutex);
    if (m_deferred.erase(absolutePath) > 0)
        QueueOnce(absolutePath);
}

bool ModelServiceImpl::QueueOnce(const std::string& absolutePath)
{
    // The insert both tests and marks. The caller must hold `m_progressMutex`, so that the mark
    // and the push stay together for `CancelPendingLoads`.
    if (!m_queued.insert(absolutePath).second)
        return false;
    m_queue.Push(absolutePath);
    return true;
}

IModelService* CreateModelService(IMaterialService* materialService)
{
    g_modelService = new ModelServiceImpl(materialService);
    return g_modelService;
}

void DestroyModelService(IModelService* service)
{
    // Cleared only if it points to this service, so that another global service stays in place.
    if (service == g_modelService)
        g_modelService = nullptr;
    delete service;
}

void SetGlobalModelService(IModelService* service)
{
    g_modelService = service;
}

IModelService* GetGlobalModelService()
{
    return g_modelService;
}
