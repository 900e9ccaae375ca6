#pragma once

#include "qRenderVariables.h"

/// The registered variables that the tool layer reads and writes. A workspace declares them in "configs/vars.lua".
namespace Var
{

// The transform gizmo
inline constexpr Variable<bool> drawGizmo{"draw_guizmo"};
inline constexpr Variable<float> rotationGizmoScale{"rotation_guizmo_scale"};

// The text tool's gizmo and preview
inline constexpr Variable<bool> drawTextPreview{"isDrawPreview"};

} // namespace Var
