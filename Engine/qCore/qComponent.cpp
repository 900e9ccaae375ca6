/*
 * Keeps an object's rotation both as Euler degrees and as a quaternion, and builds its matrix from
 * the quaternion. Setting either form through its setter derives the other. `getTransform`
 * computes the matrix afresh on each call, while `transform` is a stored copy of an earlier
 * result.
 */
#include "qComponent.h"

#include <glm/gtc/matrix_transform.hpp>

void Component::setRotation(const glm::vec3& degrees)
{
    rotation = degrees;
    const glm::vec3 radians = glm::radians(degrees);
    quatRotation = glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

void Component::setQuatRotation(const glm::quat& value)
{
    quatRotation = glm::normalize(value); // The identity for a length of 0.
    // Both lines read the new quaternion, so they must follow its assignment.
    rotation = getRotationEuler();
    transform = getTransform();
}

void Component::UpdateRotation(float amount, const glm::vec3& axisSwitches, float factor)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        if (axisSwitches[axis] >= 0.0f)
            rotation[axis] += amount * factor;
    }
    transform = getTransform();
}

glm::vec3 Component::getRotationEuler() const
{
    return glm::degrees(glm::eulerAngles(quatRotation));
}

glm::mat4 Component::getTransform() const
{
    // The rightmost factor acts first: a point is scaled, then turned, then moved.
    return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(quatRotation), scale);
}
