#pragma once

#include "qVectors.h"

#include <string>

// Statistics and small helpers for graphs and the console.

QEDITOR_API float ReturnFPS_Stat();  ///< From the last frame's duration.
QEDITOR_API float ReturnCPU_Stat();  ///< In percent.
QEDITOR_API float ReturnRam_Stat();  ///< In MiB.
QEDITOR_API float ReturnVRAM_Stat(); ///< In MiB.

/// With `precision` decimals, but 64 at most. A negative precision means six.
QEDITOR_API std::string FloatToString(float value, int precision);

/// `value - elapsed * duration`, and never below 0.
QEDITOR_API float FadeOut(float value, float elapsed, float duration);

QEDITOR_API float InvertFloat(float value);
QEDITOR_API Vec3 ReturnVec3OnlyY(float value);
QEDITOR_API std::string ReturnString(std::string text);

/// Prints the first argument that is not empty, false or zero, or else the last. A text is logged too.
QEDITOR_API void PrintAny(std::string text, bool flag, float number, int integer);
