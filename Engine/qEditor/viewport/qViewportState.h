#pragma once

#include "tools/qUndercutMap.h"

#include <unordered_map>
#include <vector>

/// What the editor keeps of the 3D view between frames, as a new process has it: no key held and no overlay shown.
/// Host thread only.
struct ViewportState
{
    /// Which letter, editing and navigation keys are down, by `UIKey` number. A key that was never touched has no
    /// entry.
    std::unordered_map<int, bool> keyStates;
    /// The points of the deformation overlay, as `SetDeformationOverlay` last gave them.
    std::vector<DebugDeformationPoint> deformationPoints;
};

extern ViewportState g_viewport;
