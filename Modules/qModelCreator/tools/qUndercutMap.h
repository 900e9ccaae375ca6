#pragma once

#include <glm/vec3.hpp>

/// One dot of the heat map.
struct DebugDeformationPoint
{
    glm::vec3 position{0.0f}; ///< In the world.
    float value = 0.0f;       ///< How many degrees the surface there overhangs, seen from above.
};

/// Receives the whole heat map whenever it changes; a `count` of 0 clears it. `points` lasts only for the call.
using DeformationOverlayCallback = void (*)(const DebugDeformationPoint* points, int count);

/// Names who shows the heat map of `ToolMode::Block`. Null for nobody.
QMODELCREATOR_API void RegisterSetDeformationOverlayCallback(DeformationOverlayCallback callback);

/// Publishes the heat map of the selected object, when that is another one or has moved.
void UpdateUndercutMap();
void ResetUndercutMap();
