#include "tools/qUndercutMap.h"

#include "qModelGeometryAccess.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace
{

/// Every dot is drawn anew in each frame, and more than this many would only cover each other.
constexpr std::size_t kMostDots = 3000;

DeformationOverlayCallback showOverlay = nullptr;
ModelGeometryAccess mappedGeometry;

/// 0 for a surface that is upright or faces up, 90 for one that faces straight down.
float OverhangDegrees(const glm::vec3& normal)
{
    return glm::degrees(std::asin(std::clamp(-normal.y, 0.0f, 1.0f)));
}

/// The `i`th of `count` samples out of `total`. Each has a stretch of its own, and a place in it that follows the
/// golden ratio: a fixed stride would draw stripes on a regular mesh.
std::size_t SampleIndex(std::size_t i, std::size_t count, std::size_t total)
{
    constexpr double kGoldenFraction = 0.6180339887498949;
    const std::size_t first = i * total / count;
    const std::size_t length = (i + 1) * total / count - first;
    return first + static_cast<std::size_t>(std::fmod(double(i) * kGoldenFraction, 1.0) * double(length));
}

std::vector<DebugDeformationPoint> SampleUndercuts(const ModelGeometryAccess& geometry)
{
    if (!geometry.IsComplete())
        return {};
    const VertexPlacer placer(geometry.modelMatrix);
    const std::size_t total = geometry.vertices->size();
    std::vector<DebugDeformationPoint> points(std::min(total, kMostDots));
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const qgeom::nsVertex& vertex = (*geometry.vertices)[SampleIndex(i, points.size(), total)];
        points[i] = {placer.Position(vertex), OverhangDegrees(placer.Normal(vertex))};
    }
    // Dots are drawn in order and without depth, so the worst overhangs go last and show through the model.
    std::ranges::stable_sort(points, {}, &DebugDeformationPoint::value);
    return points;
}

void Publish(const ModelGeometryAccess& geometry)
{
    if (!showOverlay || geometry == mappedGeometry)
        return;
    mappedGeometry = geometry;
    const std::vector<DebugDeformationPoint> points = SampleUndercuts(geometry);
    showOverlay(points.data(), static_cast<int>(points.size()));
}

} // namespace

void RegisterSetDeformationOverlayCallback(DeformationOverlayCallback callback)
{
    showOverlay = callback;
    mappedGeometry = {};
}

void UpdateUndercutMap()
{
    Publish(GetSelectedMeshData());
}

void ResetUndercutMap()
{
    Publish({});
}
