#pragma once

#include "qMaterial.h"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

class IMaterialService;

/// The materials that scene objects can wear. It only grows, so an index stays valid. Main thread only.
struct QRESOURCES_API MaterialManager
{
    /// What `getMaterialIndex` answers for a material that equals no entry.
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    MaterialManager();
    MaterialManager(const MaterialManager&);
    MaterialManager& operator=(const MaterialManager&);
    ~MaterialManager();

    /// Appends a copy, unless the name is taken: the first material of a name stays.
    void addMaterial(const M_Material& material);

    bool contains(const std::string& name) const;

    /// The index of the material of that name, or -1.
    int getMaterialIndex(const std::string& name) const;

    /// The index of the first equal material, or `kNotFound`.
    std::size_t getMaterialIndex(const M_Material& material) const;

    /// The material at `index`; past the end, `fallback`.
    M_Material& getMaterial(std::size_t index);

    void logAllMaterialNames() const;

    void setService(IMaterialService* materialService);
    IMaterialService* getService() const;

    std::vector<M_Material> materials;
    std::unordered_set<std::string> materialNames;
    IMaterialService* service = nullptr; ///< Not owned.
    M_Material fallback;                 ///< A default material, shared by every index past the end.
};

extern QRESOURCES_API MaterialManager materialManager;
