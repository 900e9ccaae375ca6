#pragma once

#include "qVectors.h"

// Small vector helpers for scripts. Each works component by component.

QRENDER_API Vec3 Math_AddVec3(Vec3 a, Vec3 b);

/// A clamp that sends a value past one bound to the other bound.
QRENDER_API Vec3 ReverseClampVec3(const Vec3& input, const Vec3& min, const Vec3& max);

/// Folds a value back and forth between the bounds. An empty range, or a value that is not finite, gives `min`.
QRENDER_API Vec3 PingPongVec3(const Vec3& input, const Vec3& min, const Vec3& max);

/// `a`, with each component replaced by that of `b` where that is not zero.
QRENDER_API Vec3 Vec3_ConditionalSet(Vec3 a, Vec3 b);

/// Logs the vector, to show what reaches a function.
QRENDER_API void DebugTestVec2(Vec2 position);
