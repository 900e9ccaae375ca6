#pragma once

#include "qBounds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The size of the view, in the units of the cursor. Never below 1. It is 1600 by 900 until a window opens.
struct ViewSize
{
    int width = 1600;
    int height = 900;
};

extern QRENDER_API ViewSize g_viewSize;

extern QRENDER_API int& SCR_WIDTH;  ///< `g_viewSize.width`.
extern QRENDER_API int& SCR_HEIGHT; ///< `g_viewSize.height`.

/// A perspective camera that orbits a target, with +Y up. Every change ignores arguments that are not finite.
class QRENDER_API Camera
{
public:
    glm::vec3 GetPosition() const;
    glm::vec3 GetTarget() const { return m_target; }
    float GetDistance() const { return m_distance; }

    // Unit vectors.
    glm::vec3 GetFront() const;
    glm::vec3 GetForwardVector() const { return GetFront(); }
    glm::vec3 GetRightVector() const;
    glm::vec3 GetUp() const;

    glm::mat4 GetViewMatrix() const;
    /// For a view of `SCR_WIDTH` by `SCR_HEIGHT`. The clipping planes follow the distance to the target.
    glm::mat4 GetProjectionMatrix() const;

    void LookAt(const glm::vec3& position, const glm::vec3& target);
    /// Moves the camera and keeps its target.
    void SetPosition(const glm::vec3& position) { LookAt(position, m_target); }
    /// The vertical angle of view.
    void SetFieldOfView(float degrees);

    /// Turns around the target; the pitch stops at straight above and below. With `snapDegrees` above 0 the view
    /// moves in steps of that size, while small turns still add up.
    void Orbit(float yawDegrees, float pitchDegrees, float snapDegrees = 0.0f);
    /// Slides sideways so that the target follows a cursor that moved by `pixels`.
    void Pan(const glm::vec2& pixels);
    /// Multiplies the distance to the target.
    void Zoom(float factor);
    /// Keeps the direction and brings the whole box into view.
    void Frame(const Bounds& bounds);

private:
    void SetDistance(float distance);

    glm::vec3 m_target{0.0f};
    float m_distance = 10.0f;
    glm::vec2 m_angles{0.0f};    ///< Yaw and pitch in degrees; zero looks along -Z.
    glm::vec2 m_unsnapped{0.0f}; ///< What the angles would be without snapping.
    float m_fieldOfView = 45.0f;
    float m_subjectRadius = 0.0f; ///< Of what was last framed, which zooming in must not clip away.
};

extern QRENDER_API Camera camera;
