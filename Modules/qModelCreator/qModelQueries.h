#pragma once

#include "qVectors.h"

#include <string>

/// The point under the cursor: on a model if there is one, else on the ground plane, else (0, 0, 0).
QMODELCREATOR_API Vec3 getMousePos();

/// Where the selected object's own origin lies in the world; (0, 0, 0) with nothing selected.
QMODELCREATOR_API Vec3 GetModelOrigin();

/// The lowest y of the selected object's vertices, in the world or in the model's own coordinates; 0 with nothing
/// selected.
QMODELCREATOR_API float GetSelectedObjectLowestY(bool worldCoords);

/// A short text that identifies this build.
QMODELCREATOR_API std::string GetBuildCode();
