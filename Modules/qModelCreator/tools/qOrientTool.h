#pragma once

#include "qPicking.h"

/// Turns the object about its middle until the face that was hit looks straight down, and sets it on the ground
/// plane. One undo step.
void LayOnFace(const SurfaceHit& hit);
