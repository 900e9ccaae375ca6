/*
 * Keeps the selected object, the group and the objects' highlights in step with the scene. The
 * group lives in `g_SelectionManager` and is also reached through `multiSelectedObjects`, so both
 * names change the same set. Functions here that select something write the raw state first and
 * then call `Refresh`, which repairs it; code that writes `selectedObject` directly relies on a
 * later `Refresh` for the same.
 */
#include "qSelectionManager.h"

#include "qScene.h"

SelectionManager g_SelectionManager;

// Bound to a member of a static object, so it is set before any code runs and never dangles.
constinit std::unordered_set<ModelObject*>& multiSelectedObjects = g_SelectionManager.group;

namespace
{

// Goes by scene order, because the set itself has no dependable order.
ModelObject* FirstOfGroup()
{
    for (const auto& object : g_scene.GetObjects())
    {
        if (multiSelectedObjects.contains(object.get()))
            return object.get();
    }
    return nullptr;
}

} // namespace

void SelectionManager::Select(ModelObject* object)
{
    ClearMultiSelection();
    selectedObject = object;
    Refresh();
}

void SelectionManager::SelectOrToggleObject(ModelObject* object)
{
    Select(object == selectedObject ? nullptr : object);
}

void SelectionManager::ToggleMultiSelect(ModelObject* object)
{
    if (!g_scene.Contains(object))
        return;
    // A plain selection is not in the group yet, so it joins first: with A selected, toggling B
    // gives {A, B} with B selected. Toggling B again leaves {A}, and `Refresh` hands the selection
    // back to A.
    if (Current())
        multiSelectedObjects.insert(selectedObject);

    if (multiSelectedObjects.insert(object).second)
        selectedObject = object;
    else
        multiSelectedObjects.erase(object);

    if (multiSelectedObjects.empty())
        selectedObject = nullptr;
    Refresh();
}

void SelectionManager::ClearMultiSelection()
{
    multiSelectedObjects.clear();
}

void SelectionManager::Refresh()
{
    // The scene list writes `selectedObject` directly, so the group has to follow it here.
    if (!selectedObject)
        ClearMultiSelection();
    std::erase_if(multiSelectedObjects, [](const ModelObject* object) { return !g_scene.Contains(object); });
    // Runs after the departed objects are erased, so the replacement is one that is still in the
    // scene.
    if (!multiSelectedObjects.empty() && !multiSelectedObjects.contains(selectedObject))
        selectedObject = FirstOfGroup();

    // Covers a selected object that left the scene while the group was empty.
    selectedObject = Current();
    selectedIndex = selectedObject ? g_scene.IndexOf(selectedObject->getID()) : -1;
    for (const auto& object : g_scene.GetObjects())
        object->highlighted = object.get() == selectedObject || multiSelectedObjects.contains(object.get());
}

ModelObject* SelectionManager::Current() const
{
    return g_scene.Contains(selectedObject) ? selectedObject : nullptr;
}

std::vector<ModelObject*> SelectionManager::SelectedObjects() const
{
    std::vector<ModelObject*> objects;
    for (const auto& object : g_scene.GetObjects())
    {
        if (object.get() == selectedObject || multiSelectedObjects.contains(object.get()))
            objects.push_back(object.get());
    }
    return objects;
}

void SelectAllStaticObjects()
{
    SelectionManager::ClearMultiSelection();
    for (const auto& object : g_scene.GetObjects())
    {
        if (object->visible)
            multiSelectedObjects.insert(object.get());
    }
    // Must come before `Refresh`, which empties the group when nothing is selected. If a hidden
    // object was selected, `Refresh` moves the selection into the group.
    if (!g_SelectionManager.selectedObject)
        g_SelectionManager.selectedObject = FirstOfGroup();
    g_SelectionManager.Refresh();
}
