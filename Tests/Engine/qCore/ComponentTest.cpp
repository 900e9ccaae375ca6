/*
 * Pins down how Component combines scale, rotation and position, and which calls refresh its
 * stored transform.
 */
#include "qComponent.h"

#include <gmock/gmock.h>

namespace
{
MATCHER_P3(IsNear, x, y, z, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // Accepts vec3 and vec4 alike; the conversion drops w.
    return glm::distance(glm::vec3(arg), glm::vec3(x, y, z)) < 1e-4f;
}

TEST(Components, ScaleThenTurnAboutZXYThenMove)
{
    Component component;
    EXPECT_EQ(component.getTransform(), glm::mat4(1.0f));

    component.setScale({2, 3, 4});
    component.setRotation({90, 90, 90});
    component.setPosition({10, 20, 30});
    // (1, 1, 1) scales to (2, 3, 4), turns about Z to (-3, 2, 4), about X to (-3, -4, 2) and about
    // Y to (2, -4, 3); the position then makes (12, 16, 33).
    EXPECT_THAT(component.getTransform() * glm::vec4(1, 1, 1, 1), IsNear(12, 16, 33));
    // getTransform returns a fresh matrix and leaves the stored one alone.
    EXPECT_EQ(component.transform, glm::mat4(1.0f));
}

TEST(Components, AQuaternionIsNormalisedAndRefreshesAnglesAndTransform)
{
    Component component;
    component.setQuatRotation(2.0f * glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
    EXPECT_THAT(component.getRotation(), IsNear(30, 0, 0));
    EXPECT_EQ(component.transform, component.getTransform());

    // A zero quaternion has no direction and becomes the identity; glm takes w first.
    component.setQuatRotation({0, 0, 0, 0});
    EXPECT_EQ(component.getQuatRotation(), glm::quat(1, 0, 0, 0));
}

TEST(Components, UpdateRotationTurnsTheAnglesWhoseSwitchIsNotNegative)
{
    Component component;
    component.setPosition({1, 2, 3});
    // Speed 10 over 0.5 seconds turns 5 degrees. A switch of 0 counts as on, so Z turns too.
    component.UpdateRotation(10, {-1, 1, 0}, 0.5f);
    EXPECT_THAT(component.getRotation(), IsNear(0, 5, 5));
    EXPECT_THAT(component.getRotationEuler(), IsNear(0, 0, 0));
    EXPECT_THAT(component.transform[3], IsNear(1, 2, 3));
}
} // namespace
