#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <imgui.h>

#include <span>
#include <vector>

/// The colour of whatever part of a gizmo the mouse is on or holds.
inline constexpr ImU32 kHighlightColor = 0xFF00FFFF;

/// Red, green and blue, for the first, second and third axis of a gizmo.
inline constexpr ImU32 kAxisColors[] = {0xFF3232FF, 0xFF32FF32, 0xFFFF3232};

constexpr ImU32 WithAlpha(ImU32 color, ImU32 alpha)
{
    return (color & ~IM_COL32_A_MASK) | alpha << IM_COL32_A_SHIFT;
}

/// Draws shapes given in the world into a Dear ImGui draw list, as the camera sees them now.
class QMODELCREATOR_API WorldPainter
{
public:
    WorldPainter(ImDrawList& drawList, const ImVec2& displaySize);

    /// Paints behind all windows. Only within a UI frame.
    static WorldPainter Background();

    ImDrawList& DrawList() const { return m_drawList; }
    ImVec2 Project(const glm::vec3& point) const;

    void Line(const glm::vec3& from, const glm::vec3& to, ImU32 color, float thickness) const;
    void Polyline(std::span<const glm::vec3> points, ImU32 color, ImDrawFlags flags, float thickness) const;
    void ConvexPolygon(std::span<const glm::vec3> points, ImU32 color) const;

private:
    std::vector<ImVec2> Project(std::span<const glm::vec3> points) const;

    ImDrawList& m_drawList;
    glm::mat4 m_view;
    glm::mat4 m_projection;
    glm::vec2 m_displaySize;
};
