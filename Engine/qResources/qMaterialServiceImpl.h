#pragma once

#include "IMaterialService.h"
#include "qLoadQueue.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

/// The material service. Files are read, run and decoded outside its lock.
class QRESOURCES_API MaterialServiceImpl : public IMaterialService
{
public:
    explicit MaterialServiceImpl(ITextureService* textureService);
    ~MaterialServiceImpl() override;

    void InitFromFiles(const std::string& listFile, const std::string& extraListFile) override;
    void LoadAll() override;
    void LoadStep() override;
    void SetPriorityList(const std::vector<std::string>& names) override;
    void StartAsyncWorker() override;
    void LoadMaterialAsync(const std::string& path) override;
    int GetTotal() const override;
    int GetLoaded() const override;
    const M_Material* GetByName(const std::string& name) const override;
    const M_Material* GetByIndex(int index) const override;
    std::unordered_map<std::string, M_Material> GetAllMaterials() const override;
    bool GetIsReadyForMaterial(const std::string& name) const override;
    void CancelPendingLoads() override;
    std::string GetNameOf(const M_Material& material) const override;

    /// The loader thread's body: loads what is queued until the service is destroyed.
    void AsyncWorker();

private:
    void LoadSingle(const std::string& path);

    /// Appends the ".mat" files that a plain text file names, without counting them in the total.
    void LoadPathsFromFile(const std::string& listFile);

    M_Material ReadMaterial(const std::string& path) const;

    /// Has the texture service load an image, and returns its key; empty when there is no usable image.
    std::string ResolveTextureKey(const std::string& path) const;

    void Store(const M_Material& material);

    ITextureService* m_textureService;

    // Main thread only.
    std::unordered_set<std::string> m_priorityNames;
    std::vector<std::string> m_materialPaths;
    int m_totalCount = 0;

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, M_Material> m_materials;
    std::vector<const M_Material*> m_loadOrder;
    std::atomic<int> m_loadedCount = 0;

    LoadQueue m_queue;
};
