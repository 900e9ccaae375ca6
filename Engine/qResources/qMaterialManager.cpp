/*
 * Keeps materials in a vector, whose positions serve as indices, beside a set of their names that
 * decides whether `addMaterial` may append. The two containers are public and must change
 * together, or `contains` and the index lookups will disagree.
 */
#include "qMaterialManager.h"

#include "qLogger.h"

#include <algorithm>

MaterialManager::MaterialManager() = default;
MaterialManager::MaterialManager(const MaterialManager&) = default;
MaterialManager& MaterialManager::operator=(const MaterialManager&) = default;
MaterialManager::~MaterialManager() = default;

void MaterialManager::addMaterial(const M_Material& material)
{
    // `insert` reports whether the name was new, so one lookup both tests and reserves it.
    if (materialNames.insert(material.name).second)
        materials.push_back(material);
}

bool MaterialManager::contains(const std::string& name) const
{
    return materialNames.contains(name);
}

int MaterialManager::getMaterialIndex(const std::string& name) const
{
    const auto found = std::ranges::find(materials, name, &M_Material::name);
    return found == materials.end() ? -1 : static_cast<int>(found - materials.begin());
}

std::size_t MaterialManager::getMaterialIndex(const M_Material& material) const
{
    const auto found = std::ranges::find(materials, material);
    return found == materials.end() ? kNotFound : static_cast<std::size_t>(found - materials.begin());
}

M_Material& MaterialManager::getMaterial(std::size_t index)
{
    if (index < materials.size())
        return materials[index];
    // The reference is to the shared member, so a write through it shows for every later index
    // past the end.
    return fallback;
}

void MaterialManager::logAllMaterialNames() const
{
    for (const M_Material& material : materials)
        LOG.String(material.name);
}

void MaterialManager::setService(IMaterialService* materialService)
{
    service = materialService;
}

IMaterialService* MaterialManager::getService() const
{
    return service;
}
