#include "qModelServiceImpl.h"

#include "platform/qOpenFile.h"
#include "qLoadLog.h"
#include "qModelImport.h"
#include "qText.h"

#include <filesystem>
#include <iostream>
#include <limits>

namespace fs = std::filesystem;

namespace
{

constexpr LoadLog kLog{"[ModelService] ", "qModelServiceImpl"};

/// Anything shorter is taken for a failed read.
constexpr std::size_t kSmallestModelFile = 64;

/// What the file-reading helpers take as the most that a file may hold.
constexpr std::uint64_t kLargestModelFile = std::numeric_limits<std::int32_t>::max();

IModelService* g_modelService = nullptr;

/// One spelling for every path to a file. Links to folders are resolved, since a workspace reaches its content through
/// one; the file's own name is kept, since it names the model and its format.
std::string AbsolutePath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return path;
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    return error ? absolute : folder / absolute.filename();
}

std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

} // namespace

ModelServiceImpl::ModelServiceImpl(IMaterialService* materialService) : m_materialService(materialService) {}

ModelServiceImpl::~ModelServiceImpl()
{
    m_imports.Close();
}

void ModelServiceImpl::SetImportLimits(const ImportLimits& limits)
{
    const std::scoped_lock lock(m_importMutex);
    m_limits = limits;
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
        std::cout << "[ModelService] Deferred model registered: " << absolutePath << std::endl;
    }
}

void ModelServiceImpl::LoadModelAsync(const std::string& path)
{
    const std::string absolutePath = AbsolutePath(path);
    const std::scoped_lock lock(m_progressMutex);
    if (!QueueOnce(absolutePath))
        std::cout << "[ModelService]Deferred load skipped (already loading/ready): " << absolutePath << std::endl;
}

void ModelServiceImpl::StartAsyncWorker()
{
    m_queue.Start([this] { AsyncWorker(); });
}

std::vector<MeshData> ModelServiceImpl::LoadModel(const std::string& path, std::string& directory,
                                                  std::string& baseName)
{
    const ModelCacheEntry* model = FindOrImport(AbsolutePath(path));
    if (!model)
        return {};
    directory = model->directory;
    baseName = model->baseName;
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
    for (const std::string& path : m_queue.TakeAll())
        m_queued.erase(path);
}

void ModelServiceImpl::AsyncWorker()
{
    while (const std::optional<std::string> path = m_queue.WaitForNext())
    {
        FindOrImport(*path);
        const std::scoped_lock lock(m_progressMutex);
        m_ready.insert(*path);
    }
}

const ModelCacheEntry* ModelServiceImpl::FindOrImport(const std::string& absolutePath)
{
    const ModelCacheEntry* model = Find(absolutePath);
    if (model)
        return model;

    kLog.Guard(absolutePath, [&] {
        QueueIfDeferred(absolutePath);
        model = Import(absolutePath);
    });
    return model;
}

const ModelCacheEntry* ModelServiceImpl::Find(const std::string& absolutePath)
{
    const std::scoped_lock lock(m_cacheMutex);
    const auto found = m_cache.find(absolutePath);
    return found == m_cache.end() ? nullptr : &found->second;
}

const ModelCacheEntry* ModelServiceImpl::Import(const std::string& absolutePath)
{
    const std::scoped_lock importLock(m_importMutex);
    if (const ModelCacheEntry* importedMeanwhile = Find(absolutePath))
        return importedMeanwhile;

    // The importer reads the file from the same descriptor, so it sees the file that was measured here.
    const OpenFile file = OpenFile::ForReading(absolutePath.c_str());
    const std::uint64_t size = file.Size();
    if (!file.IsOpen() || size < kSmallestModelFile || size > kLargestModelFile)
    {
        kLog.Error("Failed to read or too small: " + absolutePath);
        return nullptr;
    }

    ModelImport imported = m_imports.Run(file, ModelFormatHint(LastDotPart(absolutePath)), m_materialService, m_limits);
    if (imported.cancelled)
        return nullptr;
    if (!imported.succeeded)
    {
        kLog.Error("Assimp error: " + imported.error + " (" + absolutePath + ")");
        return nullptr;
    }

    ModelCacheEntry model{std::move(imported.meshes), FolderPart(absolutePath), FileStem(absolutePath)};
    const std::scoped_lock cacheLock(m_cacheMutex);
    return &m_cache.emplace(absolutePath, std::move(model)).first->second;
}

void ModelServiceImpl::QueueIfDeferred(const std::string& absolutePath)
{
    const std::scoped_lock lock(m_progressMutex);
    if (m_deferred.erase(absolutePath) > 0)
        QueueOnce(absolutePath);
}

bool ModelServiceImpl::QueueOnce(const std::string& absolutePath)
{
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
