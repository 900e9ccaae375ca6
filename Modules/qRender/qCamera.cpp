#include "qCamera.h"

#include "qVectorMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

ViewSize g_viewSize;
// Bound to members of a static object, so they are set before any code runs and never dangle.
constinit int& SCR_WIDTH = g_viewSize.width;
constinit int& SCR_HEIGHT = g_viewSize.height;
Camera camera;

namespace
{

constexpr float kMinDistance = 1e-4f;
constexpr float kMaxDistance = 1e8f;
constexpr float kMinFieldOfView = 5.0f;
constexpr float kMaxFieldOfView = 120.0f;
constexpr float kFrameMargin = 1.2f;

// The clipping planes, in distances to the target.
constexpr float kNearPlane = 0.01f;
constexpr float kFarPlane = 200.0f;

float AspectRatio()
{
    return static_cast<float>(SCR_WIDTH) / static_cast<float>(SCR_HEIGHT);
}

/// Keeps positions small enough for the products in a matrix to stay finite.
glm::vec3 WithinReach(const glm::vec3& point)
{
    return glm::clamp(point, -kMaxDistance, kMaxDistance);
}

} // namespace

glm::vec3 Camera::GetPosition() const
{
    return m_target - GetFront() * m_distance;
}

glm::vec3 Camera::GetFront() const
{
    const float yaw = glm::radians(m_angles.x);
    const float pitch = glm::radians(m_angles.y);
    return -glm::vec3(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
}

glm::vec3 Camera::GetRightVector() const
{
    const float yaw = glm::radians(m_angles.x);
    return {std::cos(yaw), 0.0f, -std::sin(yaw)};
}

glm::vec3 Camera::GetUp() const
{
    return glm::cross(GetRightVector(), GetFront());
}

glm::mat4 Camera::GetViewMatrix() const
{
    // Not glm::lookAt: far from the origin, position and target can round to the same point.
    const glm::mat4 rotation(glm::transpose(glm::mat3(GetRightVector(), GetUp(), -GetFront())));
    return glm::translate(rotation, -GetPosition());
}

glm::mat4 Camera::GetProjectionMatrix() const
{
    const float farPlane = m_distance * kFarPlane + 2.0f * m_subjectRadius;
    return glm::perspective(glm::radians(m_fieldOfView), AspectRatio(), m_distance * kNearPlane, farPlane);
}

void Camera::LookAt(const glm::vec3& position, const glm::vec3& target)
{
    if (!AllFinite(position, target))
        return;
    m_target = WithinReach(target);
    const glm::vec3 offset = WithinReach(position) - m_target;
    SetDistance(glm::length(offset));
    if (offset == glm::vec3(0.0f))
        return;
    const glm::vec2 radians(std::atan2(offset.x, offset.z), std::atan2(offset.y, std::hypot(offset.x, offset.z)));
    m_angles = m_unsnapped = glm::degrees(radians);
}

void Camera::SetFieldOfView(float degrees)
{
    if (AllFinite(degrees))
        m_fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::Orbit(float yawDegrees, float pitchDegrees, float snapDegrees)
{
    if (!AllFinite(yawDegrees, pitchDegrees, snapDegrees))
        return;
    const glm::vec2 from = snapDegrees > 0.0f ? m_unsnapped : m_angles;
    m_unsnapped = {std::remainder(from.x + yawDegrees, 360.0f), std::clamp(from.y + pitchDegrees, -90.0f, 90.0f)};
    m_angles = snapDegrees > 0.0f ? glm::round(m_unsnapped / snapDegrees) * snapDegrees : m_unsnapped;
}

void Camera::Pan(const glm::vec2& pixels)
{
    const float viewHeight = 2.0f * m_distance * std::tan(glm::radians(m_fieldOfView) * 0.5f);
    const glm::vec2 shift = pixels * (viewHeight / static_cast<float>(SCR_HEIGHT));
    if (AllFinite(shift))
        m_target = WithinReach(m_target - GetRightVector() * shift.x + GetUp() * shift.y);
}

void Camera::Zoom(float factor)
{
    if (AllFinite(factor))
        SetDistance(m_distance * factor);
}

void Camera::Frame(const Bounds& bounds)
{
    if (bounds.IsEmpty() || !AllFinite(bounds.min, bounds.max))
        return;
    m_target = WithinReach(bounds.Center());
    m_subjectRadius = std::min(bounds.Radius(), kMaxDistance);
    const float narrowerTangent = std::tan(glm::radians(m_fieldOfView) * 0.5f) * std::min(AspectRatio(), 1.0f);
    SetDistance(kFrameMargin * m_subjectRadius / std::sin(std::atan(narrowerTangent)));
}

void Camera::SetDistance(float distance)
{
    m_distance = std::clamp(distance, kMinDistance, kMaxDistance);
}
