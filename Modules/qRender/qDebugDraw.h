#pragma once

#include "qVectors.h"

#include <string>

// Shapes that scripts put into the 3D view, where they stay until they are removed. Drawing under an id that is
// taken replaces that shape. A call with a number that is not finite changes nothing, and returns false if it can.

/// Ten by ten unit cells, lying flat.
QRENDER_API void Debug_DrawGrid_ID(Vec3 position, Vec3 color, std::string id);
QRENDER_API void Debug_DrawCube_ID(Vec3 position, Vec3 scale, float alpha, Vec3 color, std::string id);
QRENDER_API void Debug_DrawSphere_ID(Vec3 position, float radius, float alpha, Vec3 color, std::string id);
/// A unit square that lies flat until `rotation`, in degrees, turns it.
QRENDER_API void Debug_DrawPlane_ID(Vec3 position, Vec3 scale, Vec3 rotation, float alpha, Vec3 color, std::string id);
/// `size.x` is the width of the shaft, `size.y` the length of the head and `size.z` its width. Its position is `from`.
QRENDER_API void Debug_DrawArrow_ID(Vec3 from, Vec3 to, Vec3 size, float alpha, Vec3 color, std::string id);
/// Marks a point with a small sphere.
QRENDER_API void DebugTest(Vec3 position, std::string id);

QRENDER_API void Debug_RemoveByID(std::string id);
QRENDER_API void Debug_ClearPersistentDraws();

// 0 for an unknown id.
QRENDER_API float Debug_GetPositionXByID(const std::string& id);
QRENDER_API float Debug_GetPositionYByID(const std::string& id);
QRENDER_API float Debug_GetPositionZByID(const std::string& id);

// False for an unknown id.
QRENDER_API bool Debug_SetPositionByID(std::string id, float x, float y, float z);
QRENDER_API bool Debug_SetPositionByVec3(Vec3 position, std::string id);
/// Starts a straight move that takes `seconds`. Asking again for the same target lets the move go on.
QRENDER_API bool Debug_InterpolatePositionByID(const std::string& id, float x, float y, float z, float seconds);
QRENDER_API bool Debug_SetAlphaByID(std::string id, float alpha);
QRENDER_API bool Debug_SetColorByID(std::string id, Vec3 color);
/// Also false for a shape that is not a sphere.
QRENDER_API bool Debug_SetRadiusByID(std::string id, float radius);
