#pragma once

#include "qModelObject.h"

#include <memory>
#include <vector>

/// The objects that are drawn, in the order they are listed. Ownership is shared, so that an undo command can hold
/// a removed object and put it back.
class QRENDER_API Scene
{
public:
    using Objects = std::vector<std::shared_ptr<ModelObject>>;

    const Objects& GetObjects() const { return m_objects; }
    bool IsEmpty() const { return m_objects.empty(); }

    /// Appends a new object at the origin.
    ModelObject& Add(const std::string& name, StaticMesh mesh);
    /// Puts an object at `index`, or last when there is no such place. Null and objects already here are ignored.
    void Insert(std::shared_ptr<ModelObject> object, int index);
    /// Takes an object out and hands it over; null when it is not here.
    std::shared_ptr<ModelObject> Remove(ObjectId id);
    void Clear() { m_objects.clear(); }

    /// Null when the object is not in the scene (any more).
    ModelObject* Find(ObjectId id) const;
    /// -1 when the object is not in the scene.
    int IndexOf(ObjectId id) const;
    /// Compares addresses only, so it is safe to ask about an object that may be gone.
    bool Contains(const ModelObject* object) const;

    /// Around the visible objects.
    Bounds GetBounds() const;

private:
    Objects m_objects;
};

extern QRENDER_API Scene g_scene;
