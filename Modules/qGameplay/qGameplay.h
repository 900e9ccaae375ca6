#pragma once

#include "qVectors.h"

#include <string>

// The scene and its selected object, as graphs, buttons and the console see them. With nothing selected the getters
// give zeros and the setters do nothing. Every change can be undone; a value that is not finite is refused.

class QGAMEPLAY_API FunctionsRegister
{
public:
    /// Starts with nothing to undo.
    void InitGameplay();
};

/// Removes the selected objects from the scene.
QGAMEPLAY_API void DeleteSelectedObject();

/// Deselects everything.
QGAMEPLAY_API void ClearSelectedObject();

QGAMEPLAY_API Vec3 GetSelectedObjectPosition();
QGAMEPLAY_API void SetSelectedObjectPosition(Vec3 pos);

/// Euler angles in degrees.
QGAMEPLAY_API Vec3 GetSelectedObjectRotation();
QGAMEPLAY_API void SetSelectedObjectRotation(Vec3 rot);

QGAMEPLAY_API Vec3 GetSelectedObjectScale();
QGAMEPLAY_API void SetSelectedObjectScale(Vec3 scale);

/// The selected object's place in the scene's list, or -1.
QGAMEPLAY_API int GetSelectedObjectIndex();

/// The selected object's id, which stays the same for as long as the object exists, or -1.
QGAMEPLAY_API int SceneObjectGetID();

/// The name of the object with that id, or an empty text.
QGAMEPLAY_API std::string GetSceneObjectByID(int id);

QGAMEPLAY_API bool IsSceneObjectsEmpty();
QGAMEPLAY_API bool IsObjectSelected();

/// Whether the scene holds an object that is not selected.
QGAMEPLAY_API bool IsAnyObjectNotSelected();
