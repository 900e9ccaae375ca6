/*
 * Draws the stored points as coloured dots, with a legend bar on request. `SetDeformationOverlay`
 * fills the list in `g_viewport`, and `DrawHeatMap` works out the range from that whole list in
 * each call. Dots and legend take the same range and `HeatColor`, so a colour on the bar stands
 * for the same value as on a dot.
 */
#include "viewport/qHeatMap.h"

#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qNumberText.h"
#include "ui/IUIContext.h"
#include "ui/qPanel.h"
#include "viewport/qViewportState.h"
#include "viewport/qWorldLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr double kSmallestSpread = 1e-6;

constexpr float kColdRadius = 3.0f;
constexpr float kHotRadius = 9.0f;
constexpr float kSmallestRadius = 0.5f;
constexpr float kLargestRadius = 2.0f * kHotRadius;
constexpr int kDotSegments = 12;

constexpr const char* kLegendPanel = "Blocking undercuts";
const ImVec2 kBarOffset{12.0f, 25.0f}; // From that panel's top right corner.
const ImVec2 kBarSize{20.0f, 200.0f};
const ImVec2 kFigureOffset{28.0f, -7.0f};
const ImVec2 kTitleOffset{0.0f, -25.0f};
constexpr int kBarStrips = 100;

int Channel(float share)
{
    return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 255.0f);
}

void DrawDots(ImDrawList& drawList, const HeatRange& range)
{
    const ScreenProjector projector;
    for (const DebugDeformationPoint& point : g_viewport.deformationPoints)
    {
        const std::optional<ImVec2> center = projector.Project(point.position);
        if (!center || !std::isfinite(point.value))
            continue;
        const float heat = range.HeatOf(point.value);
        const float radius = HeatDotRadius(heat);
        // A negative heat, possible only in the fallback range of 0 to 1, shrinks the dot: heat
        // -0.5 gives radius 0 and is not drawn.
        if (radius >= kSmallestRadius)
            drawList.AddCircleFilled(*center, radius, HeatColor(heat), kDotSegments);
    }
}

ImVec2 LegendCorner()
{
    const UIPanel* panel = FindPanelByName(kLegendPanel);
    // Without the panel the legend stands at the same offset from the display's origin.
    return panel ? panel->windowPos + ImVec2(panel->windowSize.x, 0.0f) + kBarOffset : kBarOffset;
}

void DrawLegend(ImDrawList& drawList, const HeatRange& range)
{
    const ImVec2 corner = LegendCorner();
    // Screen y grows downwards, so heat 1 is at the top of the bar and heat 0 is 200 pixels below
    // it.
    const auto leftEdgeAt = [&](float heat) { return corner + ImVec2(0.0f, (1.0f - heat) * kBarSize.y); };
    // Dividing by one less than the number of strips gives the first strip heat 0 and the last,
    // strip 99, exactly 1.
    const auto heatOfStrip = [](int strip) { return static_cast<float>(strip) / (kBarStrips - 1); };

    for (int strip = 0; strip < kBarStrips; ++strip)
    {
        const float heat = heatOfStrip(strip);
        const ImVec2 topRight = leftEdgeAt(heatOfStrip(strip + 1)) + ImVec2(kBarSize.x, 0.0f);
        drawList.AddRectFilled(leftEdgeAt(heat), topRight, HeatColor(heat));
    }
    // For values from 2 to 10 the figures read 2.00, 4.00, 6.00, 8.00 and 10.00, from the bottom
    // up.
    for (const float heat : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        drawList.AddText(leftEdgeAt(heat) + kFigureOffset, IM_COL32_WHITE, FormatFixed(range.ValueAt(heat), 2).c_str());
    drawList.AddText(corner + kTitleOffset, IM_COL32_WHITE, "Heatmap");
}

} // namespace

void SetDeformationOverlay(const DebugDeformationPoint* points, int count)
{
    if (points && count > 0)
        g_viewport.deformationPoints.assign(points, points + count);
    else
        g_viewport.deformationPoints.clear();
}

HeatRange HeatRange::Of(std::span<const DebugDeformationPoint> points)
{
    // With no finite value the two stay at opposite infinities, so the difference below is
    // negative infinity and the default range is taken. Doubles keep the difference of two large
    // floats from overflowing.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const DebugDeformationPoint& point : points)
    {
        if (!std::isfinite(point.value))
            continue;
        lowest = std::min<double>(lowest, point.value);
        highest = std::max<double>(highest, point.value);
    }
    return highest - lowest < kSmallestSpread ? HeatRange{} : HeatRange{lowest, highest - lowest};
}

ImU32 HeatColor(float heat)
{
    // Runs from -1 for blue through 0 for green to 1 for red. Heat 0.75 gives 0.5, hence red 127,
    // green 127 and blue 0; `Channel` clamps what a heat outside 0 to 1 would push out of range.
    const float warmth = 2.0f * (heat - 0.5f);
    return IM_COL32(Channel(warmth), Channel(1.0f - std::abs(warmth)), Channel(-warmth), 255);
}

float HeatDotRadius(float heat)
{
    // The cap matters when all values are equal and a value is its own heat: 40 would give a
    // radius of 243 pixels and gets 18.
    return std::min(kColdRadius + (kHotRadius - kColdRadius) * heat, kLargestRadius);
}

void DrawHeatMap()
{
    ImDrawList& drawList = *g_UIContext->GetBackgroundDrawList();
    const HeatRange range = HeatRange::Of(g_viewport.deformationPoints);
    DrawDots(drawList, range);
    if (*Var::showDeformationMap)
        DrawLegend(drawList, range);
}
