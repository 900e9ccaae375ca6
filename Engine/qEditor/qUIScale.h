#pragma once

/// If the display has changed its size, sets `g_canvas.scale` and `g_canvas.uiScale` to match, scales the style and
/// rebuilds the font. Call it between frames.
void UpdateUIScale();

/// Sets the style's paddings, spacings and roundings to their base values times `g_canvas.uiScale`.
void ScaleStyleMetrics();
