#pragma once

#include "qCamera.h"
#include "qProjection.h"

#include <imgui.h>

#include <vector>

/// Where the camera shows a world point.
inline ImVec2 OnScreen(const glm::vec3& point)
{
    const glm::vec2 screen = meshGeometry::WorldToScreen(point, camera.GetViewMatrix(), camera.GetProjectionMatrix(),
                                                         glm::vec2(SCR_WIDTH, SCR_HEIGHT));
    return {screen.x, screen.y};
}

/// The screen points of the vertices that `drawList` holds in `color`.
inline std::vector<glm::vec2> DrawnPoints(const ImDrawList& drawList, ImU32 color)
{
    std::vector<glm::vec2> points;
    for (const ImDrawVert& vertex : drawList.VtxBuffer)
    {
        if (vertex.col == color)
            points.emplace_back(vertex.pos.x, vertex.pos.y);
    }
    return points;
}

/// Whether `drawList` holds a vertex in `color` within `pixels` of `point`.
inline bool IsDrawnNear(const ImDrawList& drawList, ImU32 color, const ImVec2& point, float pixels)
{
    for (const glm::vec2& drawn : DrawnPoints(drawList, color))
    {
        if (glm::distance(drawn, glm::vec2(point.x, point.y)) <= pixels)
            return true;
    }
    return false;
}
