#pragma once

#include "qRay.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Screen points are in pixels from the top left corner of the display, with y growing downwards.
namespace meshGeometry
{

/// Where a world point appears on the screen. A point behind the camera is not mirrored into view: it lands far off
/// the screen, on the side where it lies.
QGEOMETRY_API glm::vec2 WorldToScreen(const glm::vec3& point, const glm::mat4& view, const glm::mat4& projection,
                                      const glm::vec2& displaySize);

/// The ray from the camera through a screen point, with a unit direction. It has no direction, and so hits nothing,
/// when the display has no area or a matrix has no inverse.
QGEOMETRY_API Ray ScreenToRay(const glm::vec2& screenPoint, const glm::mat4& view, const glm::mat4& projection,
                              const glm::vec2& displaySize);

} // namespace meshGeometry
