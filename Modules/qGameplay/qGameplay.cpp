/*
 * Exposes the selection and the scene as free functions that take and return plain values. Getters
 * read the current object afresh at each call, so no state is kept here. The three setters share
 * PlaceSelected, which wraps the change in an edit that can be undone. Rotation is read through
 * SettableAngles, so that a value read can be written back without turning the object.
 */
#include "qGameplay.h"

#include "qModelQueries.h"
#include "qScene.h"
#include "qSceneEdits.h"
#include "qSelectionManager.h"
#include "qUndoManager.h"

#include <glm/gtx/euler_angles.hpp>

namespace
{

void PlaceSelected(void (ModelObject::*set)(const glm::vec3&), const Vec3& value)
{
    ModelObject* object = g_SelectionManager.Current();
    if (!object)
        return;
    // Built before the setter runs, so it can know the placement to go back to; the commit follows
    // once the new value is in place.
    const PlacementEdit edit({object});
    (object->*set)(ToGlm(value));
    edit.CommitToRun();
}

/// Angles with which `Component::setRotation` gives the same rotation again. After a gizmo drag the stored ones are
/// no such angles, because `Component::setQuatRotation` derives them for another order of turns.
glm::vec3 SettableAngles(const Component& transform)
{
    constexpr float kSameRotation = 1e-5f;
    Component replica;
    replica.setRotation(transform.getRotation());
    // Close to the identity when both rotations agree. Only the vector part is measured, because a
    // quaternion and its negative are the same rotation and differ in the sign of w as well.
    const glm::quat difference = replica.getQuatRotation() * glm::conjugate(transform.getQuatRotation());
    if (glm::length(glm::vec3(difference.x, difference.y, difference.z)) < kSameRotation)
        return transform.getRotation();

    glm::vec3 radians;
    // The angles come out in the order Y, X, Z, and each goes to the component of its own axis.
    glm::extractEulerAngleYXZ(glm::mat4_cast(transform.getQuatRotation()), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

} // namespace

void FunctionsRegister::InitGameplay()
{
    g_undoManager = {};
}

void DeleteSelectedObject()
{
    DeleteObjects(g_SelectionManager.SelectedObjects());
}

void ClearSelectedObject()
{
    g_SelectionManager.Select(nullptr);
}

Vec3 GetSelectedObjectPosition()
{
    return GetModelOrigin();
}

void SetSelectedObjectPosition(Vec3 pos)
{
    PlaceSelected(&ModelObject::set_Position, pos);
}

Vec3 GetSelectedObjectRotation()
{
    const ModelObject* object = g_SelectionManager.Current();
    return object ? ToVec3(SettableAngles(object->transform)) : Vec3{};
}

void SetSelectedObjectRotation(Vec3 rot)
{
    PlaceSelected(&ModelObject::setRotation, rot);
}

Vec3 GetSelectedObjectScale()
{
    const ModelObject* object = g_SelectionManager.Current();
    return object ? ToVec3(object->transform.getScale()) : Vec3{};
}

void SetSelectedObjectScale(Vec3 scale)
{
    PlaceSelected(&ModelObject::setScale, scale);
}

int GetSelectedObjectIndex()
{
    // With nothing selected the id looked up is -1.
    return g_scene.IndexOf(SceneObjectGetID());
}

int SceneObjectGetID()
{
    const ModelObject* object = g_SelectionManager.Current();
    return object ? object->getID() : -1;
}

std::string GetSceneObjectByID(int id)
{
    const ModelObject* object = g_scene.Find(id);
    return object ? object->getName() : std::string();
}

bool IsSceneObjectsEmpty()
{
    return g_scene.IsEmpty();
}

bool IsObjectSelected()
{
    return g_SelectionManager.Current() != nullptr;
}

bool IsAnyObjectNotSelected()
{
    // Comparing counts is enough as long as the selection holds scene objects, each once: 1 of 3
    // gives true, and an empty scene gives false.
    return g_SelectionManager.SelectedObjects().size() < g_scene.GetObjects().size();
}
