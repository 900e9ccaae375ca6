#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

/// The name and placement of a scene object.
class QCORE_API Component
{
public:
    void setPosition(const glm::vec3& value) { position = value; }
    void setScale(const glm::vec3& value) { scale = value; }
    void setObjectName(const std::string& name) { objectName = name; }
    std::uint32_t setID(int value) { return id = static_cast<std::uint32_t>(value); }

    /// Sets `rotation`, and `quatRotation` to a turn about z, then x, then y.
    void setRotation(const glm::vec3& degrees);

    /// Stores the quaternion normalised, derives `rotation` from it and refreshes `transform`.
    void setQuatRotation(const glm::quat& value);

    /// Adds `amount * factor` to each angle of `rotation` whose switch is 0 or more and refreshes `transform`.
    /// `quatRotation`, and so the object, does not turn.
    void UpdateRotation(float amount, const glm::vec3& axisSwitches, float factor);

    glm::vec3 getPosition() const { return position; }
    glm::vec3 getRotation() const { return rotation; }
    glm::vec3 getScale() const { return scale; }
    glm::quat getQuatRotation() const { return quatRotation; }
    const std::string& getObjectName() const { return objectName; }
    std::uint32_t getID() const { return id; }

    /// The pitch, yaw and roll of `quatRotation` in degrees.
    glm::vec3 getRotationEuler() const;

    /// Translation * rotation * scale, always up to date.
    glm::mat4 getTransform() const;

    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f}; ///< Pitch, yaw and roll in degrees.
    glm::vec3 scale{1.0f};
    glm::quat quatRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string objectName;
    glm::mat4 transform{1.0f}; ///< `getTransform()` as of the last refresh.
    std::uint32_t id = 0;
};
