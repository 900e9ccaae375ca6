#pragma once

#include "qMaterial.h"

#include <string>
#include <unordered_map>
#include <vector>

class ITextureService;

/// Loads material files, some at once and the rest on a loader thread, and keeps the materials by name.
///
/// A file that fails is reported and stored as a default material under the empty name. The queries may be called from
/// any thread. A material's address is valid for the service's life, but a later file of the same name overwrites it.
class QRESOURCES_API IMaterialService
{
public:
    /// Waits for the loader thread to finish its queue; call `CancelPendingLoads` first to leave sooner.
    virtual ~IMaterialService() = default;

    /// Appends the material files that the two lists name. An empty `extraListFile` is not read.
    virtual void InitFromFiles(const std::string& listFile, const std::string& extraListFile) = 0;

    /// Loads the listed files whose stem is a priority name, and queues the others for the loader thread.
    virtual void LoadAll() = 0;

    /// Does nothing: the loader thread needs no pumping.
    virtual void LoadStep() = 0;

    /// Adds to the priority names.
    virtual void SetPriorityList(const std::vector<std::string>& names) = 0;

    /// Starts the loader thread, unless it is running.
    virtual void StartAsyncWorker() = 0;

    /// Queues one material file for the loader thread.
    virtual void LoadMaterialAsync(const std::string& path) = 0;

    /// How many files the lists have named.
    virtual int GetTotal() const = 0;

    /// How many files have been stored. While it stays the same, so does `GetAllMaterials`; to miss no change, read it
    /// before taking the copy.
    virtual int GetLoaded() const = 0;

    /// Null when no such material is loaded.
    virtual const M_Material* GetByName(const std::string& name) const = 0;

    /// Materials are numbered in the order in which their names first loaded. Null when out of range.
    virtual const M_Material* GetByIndex(int index) const = 0;

    /// A copy of every loaded material.
    virtual std::unordered_map<std::string, M_Material> GetAllMaterials() const = 0;

    virtual bool GetIsReadyForMaterial(const std::string& name) const = 0;

    /// Forgets the queued files that the loader thread has not started on.
    virtual void CancelPendingLoads() = 0;

    /// The name of a material that this service holds, read while no file can overwrite it.
    virtual std::string GetNameOf(const M_Material& material) const = 0;
};

/// A new service. `textureService` must outlive it, and may be null only if no material names a texture.
QRESOURCES_API IMaterialService* CreateMaterialService(ITextureService* textureService);

/// Destroys a service; null is allowed.
QRESOURCES_API void DestroyMaterialService(IMaterialService* service);
