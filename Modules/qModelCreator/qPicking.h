#pragma once

#include "qRay.h"

#include <optional>

class ModelObject;

/// Where a ray meets a model.
struct SurfaceHit
{
    ModelObject* object = nullptr;
    glm::vec3 point{0.0f};  ///< In the world.
    glm::vec3 normal{0.0f}; ///< The triangle's unit normal, on the side that the ray came from.
};

/// The ray from the camera through the cursor.
QMODELCREATOR_API Ray GetCameraRayFromCursor();

/// The nearest triangle that `ray` meets among the visible objects of the scene.
QMODELCREATOR_API std::optional<SurfaceHit> PickSurface(const Ray& ray);
