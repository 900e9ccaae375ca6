#pragma once

#include <unordered_set>
#include <vector>

class ModelObject;

/// Which scene object the tools work on. Several objects at once are held in `multiSelectedObjects`; the selected
/// object is then the one among them that carries the gizmo. There is one, `g_SelectionManager`, which a new process
/// has with nothing selected.
class QMODELCREATOR_API SelectionManager
{
public:
    ModelObject* selectedObject = nullptr;  ///< Null when nothing is selected.
    int selectedIndex = -1;                 ///< Its place in the scene's list, or -1.
    int hoveredAxis = -1;                   ///< The gizmo axis under the cursor: 0 x, 1 y, 2 z, or -1.
    int activeAxis = -1;                    ///< The gizmo axis being dragged, in the same coding.
    std::unordered_set<ModelObject*> group; ///< Also `multiSelectedObjects`.

    /// Selects `object` alone. Null, or an object that is not in the scene, selects nothing.
    void Select(ModelObject* object);

    /// Selects `object` alone, or nothing when it is the selected object already.
    void SelectOrToggleObject(ModelObject* object);

    /// Adds `object` to what is selected, or takes it out when it is there already.
    void ToggleMultiSelect(ModelObject* object);

    /// Empties the group and leaves the selected object as it is.
    static void ClearMultiSelection();

    /// Forgets objects that have left the scene, and brings `selectedIndex` and the objects' highlights up to date.
    void Refresh();

    /// `selectedObject`, or null when that has left the scene since the last `Refresh`.
    ModelObject* Current() const;

    /// The selected object and every member of the group, in scene order.
    std::vector<ModelObject*> SelectedObjects() const;
};

QMODELCREATOR_API extern SelectionManager g_SelectionManager;

/// The group selection, `g_SelectionManager.group`. It moves as a group while it holds more than one object.
QMODELCREATOR_API extern std::unordered_set<ModelObject*>& multiSelectedObjects;

/// Selects every visible object of the scene.
QMODELCREATOR_API void SelectAllStaticObjects();
