/*
 * Keeps the scene's objects in a vector of shared pointers whose order is the list order. Lookups
 * by id go through IndexOf, a linear search, so an index holds only until the next insertion or
 * removal.
 */
#include "qScene.h"

#include <algorithm>

Scene g_scene;

ModelObject& Scene::Add(const std::string& name, StaticMesh mesh)
{
    // The reference survives growth of the vector, since the object itself lives on the heap.
    return *m_objects.emplace_back(std::make_shared<ModelObject>(name, std::move(mesh)));
}

void Scene::Insert(std::shared_ptr<ModelObject> object, int index)
{
    if (!object || Contains(object.get()))
        return;
    // With three objects, index 1 goes before the second; 3 and -1 both go last.
    const bool isPlace = index >= 0 && index < std::ssize(m_objects);
    m_objects.insert(isPlace ? m_objects.begin() + index : m_objects.end(), std::move(object));
}

std::shared_ptr<ModelObject> Scene::Remove(ObjectId id)
{
    const int index = IndexOf(id);
    if (index < 0)
        return nullptr;
    // Moved out before the erase, so the object lives on with the caller.
    std::shared_ptr<ModelObject> object = std::move(m_objects[index]);
    m_objects.erase(m_objects.begin() + index);
    return object;
}

ModelObject* Scene::Find(ObjectId id) const
{
    const int index = IndexOf(id);
    return index < 0 ? nullptr : m_objects[index].get();
}

int Scene::IndexOf(ObjectId id) const
{
    const auto found = std::ranges::find(m_objects, id, &ModelObject::getID);
    return found == m_objects.end() ? -1 : static_cast<int>(found - m_objects.begin());
}

bool Scene::Contains(const ModelObject* object) const
{
    return std::ranges::any_of(m_objects, [object](const auto& candidate) { return candidate.get() == object; });
}

Bounds Scene::GetBounds() const
{
    Bounds bounds;
    for (const auto& object : m_objects)
    {
        // Hidden objects do not count; with none visible the bounds stay as default-constructed.
        if (object->visible)
            bounds.Add(object->getWorldBounds());
    }
    return bounds;
}
