#pragma once

struct ImVec2;

/// In `ToolMode::CrossSection`, brings the section up to date, draws its gizmo in the 3D view, and shows the cut at the
/// UI's cursor, where the wheel zooms, the right button pans and two left clicks measure.
void DrawCrossSectionView(const ImVec2& scale);

/// Draws the section plane as a disk, and drags its three arrows and three rings.
void DrawCrossSectionGizmo();
