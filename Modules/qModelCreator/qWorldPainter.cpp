#include "qWorldPainter.h"

#include "qCamera.h"
#include "qProjection.h"

WorldPainter::WorldPainter(ImDrawList& drawList, const ImVec2& displaySize)
    : m_drawList(drawList), m_view(camera.GetViewMatrix()), m_projection(camera.GetProjectionMatrix()),
      m_displaySize(displaySize.x, displaySize.y)
{
}

WorldPainter WorldPainter::Background()
{
    return {*ImGui::GetBackgroundDrawList(), ImGui::GetIO().DisplaySize};
}

ImVec2 WorldPainter::Project(const glm::vec3& point) const
{
    const glm::vec2 screen = meshGeometry::WorldToScreen(point, m_view, m_projection, m_displaySize);
    return {screen.x, screen.y};
}

std::vector<ImVec2> WorldPainter::Project(std::span<const glm::vec3> points) const
{
    std::vector<ImVec2> screen;
    screen.reserve(points.size());
    for (const glm::vec3& point : points)
        screen.push_back(Project(point));
    return screen;
}

void WorldPainter::Line(const glm::vec3& from, const glm::vec3& to, ImU32 color, float thickness) const
{
    m_drawList.AddLine(Project(from), Project(to), color, thickness);
}

void WorldPainter::Polyline(std::span<const glm::vec3> points, ImU32 color, ImDrawFlags flags, float thickness) const
{
    m_drawList.AddPolyline(Project(points).data(), static_cast<int>(points.size()), color, flags, thickness);
}

void WorldPainter::ConvexPolygon(std::span<const glm::vec3> points, ImU32 color) const
{
    m_drawList.AddConvexPolyFilled(Project(points).data(), static_cast<int>(points.size()), color);
}
