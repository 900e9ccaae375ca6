#pragma once

#include "tools/qUndercutMap.h"

#include <imgui.h>

#include <span>
#include <vector>

// The heat map shows a value at each of many points of the world as a dot: low values small and blue, middling ones
// green, high ones large and red. A value's "heat" is its place in the range of all values, from 0 to 1.

/// Replaces `g_viewport.deformationPoints` with copies of the `count` points. The model tools call it, on the host
/// thread.
void SetDeformationOverlay(const DebugDeformationPoint* points, int count);

struct HeatRange
{
    /// The range of the finite values. When they have none, it is 0 to 1: a value is then its own heat, however large.
    static HeatRange Of(std::span<const DebugDeformationPoint> points);

    float HeatOf(float value) const { return static_cast<float>((value - min) / spread); }
    double ValueAt(float heat) const { return min + heat * spread; }

    double min = 0.0;
    double spread = 1.0;
};

ImU32 HeatColor(float heat);

/// In pixels.
float HeatDotRadius(float heat);

/// Draws the dots behind the UI's windows and, while "showDeformationMap" is on, their legend.
void DrawHeatMap();
