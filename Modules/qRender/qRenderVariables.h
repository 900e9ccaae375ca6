#pragma once

#include "qVariable.h"

/// The registered variables that the renderer reads and writes. A workspace declares them in "configs/vars.lua".
namespace Var
{

// The 3D view
inline constexpr Variable<bool> wireframe{"wireframe"};
inline constexpr Variable<bool> cameraSnap{"camera_snap"};
inline constexpr Variable<bool> blockMouseScroll{"block_mouse_scroll"};
inline constexpr Variable<bool> blockMouseRotation{"block_mouse_rotation"};
inline constexpr Variable<bool> showDeformationMap{"showDeformationMap"};

// The camera; these are declared in "configs/camera_init.lua"
inline constexpr Variable<float> cameraFov{"camera_fov"};
inline constexpr Variable<float> cameraStartX{"camera_start_x"};
inline constexpr Variable<float> cameraStartY{"camera_start_y"};
inline constexpr Variable<float> cameraStartZ{"camera_start_z"};

// True from a request to close the window until it is answered
inline constexpr Variable<bool> showConfirmExitPopup{"showConfirmExitPopup"};

} // namespace Var
