/*
 * Loads materials by path, has their images loaded through the texture service, and hands them out
 * by name or by load order. `InitFromFiles` and `SetPriorityList` must come before `LoadAll`,
 * which loads the priority files on the calling thread and queues the rest for the thread that
 * `StartAsyncWorker` starts. Both routes end in `LoadSingle`, which reads without the lock and
 * leaves it to `Store` to take it. That lock guards the material map and the load order, which
 * lookups may read while a loader thread stores.
 */
#include "qMaterialServiceImpl.h"

#include "ITextureService.h"
#include "qLoadLog.h"
#include "qLuaLists.h"
#include "qMaterialFile.h"
#include "qText.h"
#include "qVirtualFileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

constexpr LoadLog kLog{"[MaterialService] ", "qMaterialServiceImpl"};

bool IsOnDisk(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

MaterialServiceImpl::MaterialServiceImpl(ITextureService* textureService) : m_textureService(textureService) {}

MaterialServiceImpl::~MaterialServiceImpl() = default;

void MaterialServiceImpl::InitFromFiles(const std::string& listFile, const std::string& extraListFile)
{
    std::ranges::move(LoadMaterialsFromLua(listFile), std::back_inserter(m_materialPaths));
    if (!extraListFile.empty())
        std::ranges::move(LoadMaterialsFromLua(extraListFile), std::back_inserter(m_materialPaths));
    m_totalCount = static_cast<int>(m_materialPaths.size());
}

void MaterialServiceImpl::LoadAll()
{
    std::vector<std::string> background;
    for (const std::string& path : m_materialPaths)
    {
        // Priority names are file stems: "brass" matches content/brass.mat, whatever name the file
        // itself sets.
        if (m_priorityNames.contains(FileStem(path)))
            LoadSingle(path);
        else
            background.push_back(path);
    }
    // Queued only now, so that a running loader thread cannot number its materials before the priority ones.
    for (std::string& path : background)
        m_queue.Push(std::move(path));
}

void MaterialServiceImpl::LoadStep() {}

void MaterialServiceImpl::SetPriorityList(const std::vector<std::string>& names)
{
    m_priorityNames.insert(names.begin(), names.end());
}

void MaterialServiceImpl::StartAsyncWorker()
{
    m_queue.Start([this] { AsyncWorker(); });
}

void MaterialServiceImpl::LoadMaterialAsync(const std::string& path)
{
    m_queue.Push(path);
}

int MaterialServiceImpl::GetTotal() const
{
    return m_totalCount;
}

int MaterialServiceImpl::GetLoaded() const
{
    return m_loadedCount;
}

const M_Material* MaterialServiceImpl::GetByName(const std::string& name) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_materials.find(name);
    // The address stays valid after the lock is released, since an `unordered_map` does not move
    // its elements when it grows and nothing here erases one.
    return found == m_materials.end() ? nullptr : &found->second;
}

const M_Material* MaterialServiceImpl::GetByIndex(int index) const
{
    const std::scoped_lock lock(m_mutex);
    return index >= 0 && index < std::ssize(m_loadOrder) ? m_loadOrder[index] : nullptr;
}

std::unordered_map<std::string, M_Material> MaterialServiceImpl::GetAllMaterials() const
{
    const std::scoped_lock lock(m_mutex);
    return m_materials;
}

bool MaterialServiceImpl::GetIsReadyForMaterial(const std::string& name) const
{
    return GetByName(name) != nullptr;
}

std::string MaterialServiceImpl::GetNameOf(const M_Material& material) const
{
    // `Store` may be assigning over this very entry on a loader thread, so the name is copied
    // under the lock.
    const std::scoped_lock lock(m_mutex);
    return material.name;
}

void MaterialServiceImpl::CancelPendingLoads()
{
    m_queue.TakeAll();
}

void MaterialServiceImpl::AsyncWorker()
{
    while (const std::optional<std::string> path = m_queue.WaitForNext())
        LoadSingle(*path);
}

void MaterialServiceImpl::LoadSingle(const std::string& path)
{
    M_Material material;
    // `material` is assigned only when the read returns, so a read that throws leaves the default
    // material, with its empty name, for the second step.
    kLog.Guard(path, [&] { material = ReadMaterial(path); });
    kLog.Guard(path, [&] { Store(material); });
}

void MaterialServiceImpl::LoadPathsFromFile(const std::string& listFile)
{
    std::ifstream list(listFile);
    std::ranges::move(ReadMaterialPaths(list), std::back_inserter(m_materialPaths));
}

M_Material MaterialServiceImpl::ReadMaterial(const std::string& path) const
{
    // A regular file on disk wins over an archive entry of the same path.
    M_Material material = IsOnDisk(path) ? LoadMaterialFromFile(path) : LoadMaterialFromVFS(path);
    material.albedoTextureKey = ResolveTextureKey(material.albedoTexturePath);
    material.normalTextureKey = ResolveTextureKey(material.normalTexturePath);
    material.metallicTextureKey = ResolveTextureKey(material.metallicTexturePath);
    material.roughnessTextureKey = ResolveTextureKey(material.roughnessTexturePath);
    material.aoTextureKey = ResolveTextureKey(material.aoTexturePath);
    return material;
}

std::string MaterialServiceImpl::ResolveTextureKey(const std::string& path) const
{
    if (path.empty())
        return {};

    // content/brass.png gives the key material/brass. An image already ready under the key is not
    // loaded again.
    std::string key = "material/" + FileStem(path);
    if (IsOnDisk(path))
    {
        if (m_textureService->IsTextureReady(key) || m_textureService->LoadTextureFromFile(path, key))
            return key;
        kLog.Error("Failed to load texture (FS): " + path);
    }
    else if (std::vector<char> bytes; g_VFS.ReadFile(path, bytes))
    {
        if (m_textureService->IsTextureReady(key) || m_textureService->LoadTextureFromMemory(bytes, key))
            return key;
        kLog.Error("Failed to load texture (VFS): " + path);
    }
    // Reached after a failed load, which was logged above, or when the path is neither on disk nor
    // in the archives.
    return {};
}

void MaterialServiceImpl::Store(const M_Material& material)
{
    const std::scoped_lock lock(m_mutex);
    // A repeated name replaces the value in place, so it keeps its index, and pointers handed out
    // earlier now show the new material.
    const auto [entry, isNew] = m_materials.insert_or_assign(material.name, material);
    if (isNew)
        m_loadOrder.push_back(&entry->second);
    ++m_loadedCount;
}

IMaterialService* CreateMaterialService(ITextureService* textureService)
{
    return new MaterialServiceImpl(textureService);
}

void DestroyMaterialService(IMaterialService* service)
{
    delete service;
}
