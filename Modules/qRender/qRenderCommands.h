#pragma once

#include "qVectors.h"

#include <string>

// What scripts and the console can ask of the renderer. All of it works without a window. Colours run from 0 to 1
// and are clamped; a call with a number that is not finite changes nothing.

QRENDER_API void Undo();
QRENDER_API void Redo();

/// Closes the window after this frame.
QRENDER_API void EnableClose();
/// Withdraws a request to close the window.
QRENDER_API void DisableClose();

/// Returns whether vertical sync is on now.
QRENDER_API bool ToggleVSync();
/// Inverts "showDeformationMap".
QRENDER_API void ToggleDeformationMap();

/// Rebuilds the shader "mesh" or "background" before the next frame. The files `Shaders/<name>.vert` and
/// `.frag` of the workspace, where they exist, replace the built-in text. One that does not compile is logged and
/// leaves the old shader in use.
QRENDER_API void r_ReloadShader(std::string shaderName);

QRENDER_API void SetLightColor(Vec3 color);
QRENDER_API void SetClearColor(Vec3 color, float alpha);
/// Tints every object; white leaves the colours of the materials as they are.
QRENDER_API void SetModelColor(Vec3 color);

QRENDER_API Vec3 getCameraPosition();
/// The camera goes on looking at its target.
QRENDER_API void setCameraPosition(Vec3 position);
