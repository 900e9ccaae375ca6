/*
 * Gives tests derived from RenderVariablesTest their own storage for the variables that the
 * renderer reads by name. Setting a member such as cameraSnap then acts as setting the variable.
 */
#pragma once

#include "qRenderVariables.h"
#include "support/ui/RenderGlobals.h"

#include <gtest/gtest.h>

/// Registers the variables that the renderer reads.
class RenderVariablesTest : public testing::Test
{
protected:
    RenderVariablesTest()
    {
        Register(Var::wireframe, wireframe);
        Register(Var::cameraSnap, cameraSnap);
        Register(Var::blockMouseScroll, blockScroll);
        Register(Var::blockMouseRotation, blockRotation);
        Register(Var::showConfirmExitPopup, confirmExit);
        Register(Var::cameraFov, fieldOfView);
        Register(Var::cameraStartX, start.x);
        Register(Var::cameraStartY, start.y);
        Register(Var::cameraStartZ, start.z);
    }

    bool wireframe = false;
    bool cameraSnap = false;
    bool blockScroll = false;
    bool blockRotation = false;
    bool confirmExit = false;
    float fieldOfView = 45.0f;
    Vec3 start{0.0f, 0.0f, 10.0f};

private:
    template <typename T>
    static void Register(Variable<T> variable, T& storage)
    {
        // The type tag comes from T, so it cannot disagree with the storage whose address is
        // registered.
        RegisterVariable(variable.name, &storage, VarTypeOf<T>());
    }
};
