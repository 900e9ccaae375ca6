#pragma once

#include "qPicking.h"

#include <glm/vec3.hpp>

/// The size of the selected object along the world's axes, and where to write each figure.
struct BoundsInfoOverlay
{
    bool visible = false;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    float sizeZ = 0.0f;
    glm::vec3 labelPosX{0.0f};
    glm::vec3 labelPosY{0.0f};
    glm::vec3 labelPosZ{0.0f};
};

/// The last complete two-point measurement.
struct DistanceInfo
{
    bool active = false;
    glm::vec3 labelPos{0.0f};
    float distance = 0.0f;
};

QMODELCREATOR_API extern BoundsInfoOverlay g_BoundsInfo;
QMODELCREATOR_API extern DistanceInfo g_DistanceInfo;

/// Keeps `g_BoundsInfo` in step with the selected object and draws its box.
void UpdateBoundsTool();
void ResetBoundsTool();

/// Sets the first end of a measurement, or the second when the first is set.
void AddDistancePoint(const SurfaceHit& hit);
/// Keeps `g_DistanceInfo` in step with the ends, which stay on their objects, and draws them.
void UpdateDistanceTool();
void ResetDistanceTool();
