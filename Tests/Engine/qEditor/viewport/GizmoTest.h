#pragma once

#include "qModelCreatorCore.h"
#include "qSelectionManager.h"
#include "qToolMode.h"
#include "support/VectorMatchers.h"
#include "support/editor/EditorTest.h"
#include "support/ui/ScreenPoints.h"
#include "support/ui/TestMeshes.h"
#include "viewport/qToolInput.h"

/// A selected cube with edges of 20 at the origin, seen from the upper front right, and the tools listening.
class GizmoTest : public EditorTest
{
protected:
    GizmoTest()
    {
        RegisterTools();
        InitTool();
        g_SelectionManager.Select(&cube);
        camera.LookAt({40, 50, 80}, {0, 0, 0});
        EachFrame([] {});
    }

    void EachFrame(const std::function<void()>& draw)
    {
        driver.SetDraw([draw] {
            draw();
            ModelCreatorCore().UpdateTick();
        });
        driver.Frames(3);
    }

    void Drag(const glm::vec3& from, const glm::vec3& to) { driver.Drag(OnScreen(from), OnScreen(to)); }

    static const ImDrawList& Background() { return *ImGui::GetBackgroundDrawList(); }

    ModelObject& cube = AddCube({0, 0, 0}, 20);
};
