#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <imgui.h>

#include <optional>

/// Finds where points of the world appear on the screen, for the camera as it stood when this was made.
class ScreenProjector
{
public:
    ScreenProjector();

    /// Nothing for a point that is not in front of the camera.
    std::optional<ImVec2> Project(const glm::vec3& point) const;

private:
    glm::mat4 m_viewProjection;
    ImVec2 m_screenSize;
};

/// Writes `text` in yellow behind the UI's windows, with its top left corner on a point of the world.
void DrawWorldLabel(const glm::vec3& position, const char* text);

/// Writes the figures of the bounds tool or, when that shows none, of the distance tool.
void DrawMeasurementLabels();
