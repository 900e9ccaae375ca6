/*
 * Draws text at points of the 3D view by projecting them to screen pixels. DrawMeasurementLabels
 * picks the figures, which reach DrawWorldLabel as text with two decimals. A fresh ScreenProjector
 * places each label by the current camera.
 */
#include "viewport/qWorldLabels.h"

#include "qCamera.h"
#include "qEditorGlobals.h"
#include "qNumberText.h"
#include "tools/qMeasureTools.h"
#include "ui/IUIContext.h"

namespace
{

constexpr ImU32 kLabelColor = IM_COL32(255, 255, 0, 255);
constexpr ImU32 kPlateColor = IM_COL32(0, 0, 0, 170);
const ImVec2 kPlateMargin{4.0f, 1.0f};

void DrawFigure(const glm::vec3& position, const char* prefix, float value, const char* unit = "")
{
    DrawWorldLabel(position, (prefix + FormatFixed(value, 2) + unit).c_str());
}

} // namespace

ScreenProjector::ScreenProjector()
    : m_viewProjection(camera.GetProjectionMatrix() * camera.GetViewMatrix()),
      m_screenSize(static_cast<float>(SCR_WIDTH), static_cast<float>(SCR_HEIGHT))
{
}

std::optional<ImVec2> ScreenProjector::Project(const glm::vec3& point) const
{
    const glm::vec4 clip = m_viewProjection * glm::vec4(point, 1.0f);
    // A w of zero or less lies beside or behind the camera, where the division would fail or
    // mirror the point. The y term is subtracted because screen rows count downwards: on a 1920 by
    // 1080 screen, x/w and y/w of 0.5 give (1440, 270).
    if (clip.w > 0.0f)
        return ImVec2(1.0f + clip.x / clip.w, 1.0f - clip.y / clip.w) * 0.5f * m_screenSize;
    return std::nullopt;
}

void DrawWorldLabel(const glm::vec3& position, const char* text)
{
    const std::optional<ImVec2> corner = ScreenProjector().Project(position);
    if (!corner || *text == '\0')
        return;
    // Yellow alone cannot be read on a light model.
    ImDrawList& drawList = *g_UIContext->GetBackgroundDrawList();
    drawList.AddRectFilled(*corner - kPlateMargin, *corner + g_UIContext->CalcTextSize(text) + kPlateMargin,
                           kPlateColor);
    // Added after the plate, as the list paints in order.
    drawList.AddText(*corner, kLabelColor, text);
}

void DrawMeasurementLabels()
{
    if (g_BoundsInfo.visible)
    {
        DrawFigure(g_BoundsInfo.labelPosX, "X: ", g_BoundsInfo.sizeX);
        DrawFigure(g_BoundsInfo.labelPosY, "Y: ", g_BoundsInfo.sizeY);
        DrawFigure(g_BoundsInfo.labelPosZ, "Z: ", g_BoundsInfo.sizeZ);
    }
    else if (g_DistanceInfo.active)
    {
        DrawFigure(g_DistanceInfo.labelPos, "", g_DistanceInfo.distance, " mm");
    }
}
