#pragma once

/// If the display has changed its size, sets `g_canvasScale` and `g_uiScale` to match, scales the style and rebuilds
/// the font. Call it between frames.
void UpdateUIScale();

/// Sets the style's paddings, spacings and roundings to their base values times `g_uiScale`.
void ScaleStyleMetrics();
