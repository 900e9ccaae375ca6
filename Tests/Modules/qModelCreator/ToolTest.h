#pragma once

#include "qModelCreatorCore.h"
#include "qModelCreatorReporters.h"
#include "qSelectionManager.h"
#include "qToolMode.h"
#include "qToolVariables.h"
#include "support/CapturedOutput.h"
#include "support/TempDir.h"
#include "support/VectorMatchers.h"
#include "support/ui/ModelCreatorGlobals.h"
#include "support/ui/ScreenPoints.h"
#include "support/ui/TestMeshes.h"
#include "support/ui/UIDriver.h"

#include <map>

/// The module started as the editor starts it, with the camera at (0, 0, 20) looking at the origin.
class ToolTest : public testing::Test, private IModelCreatorToastReporter
{
protected:
    ToolTest()
    {
        for (const auto variable :
             {Var::drawGizmo, Var::drawTextPreview, Var::blockMouseScroll, Var::blockMouseRotation, Var::cameraSnap})
            RegisterVariable(variable.name, &m_switches[variable.name], VarType::Bool);
        RegisterVariable(Var::rotationGizmoScale.name, &m_ringScale, VarType::Float);

        ms_ToastReporter = this;
        core.Start();
        RegisterTools();
        RegisterInputCallbacks({activeTool->onMouseMove, activeTool->onMouseClick, activeTool->onKey});
        camera.LookAt({0, 0, 20}, {0, 0, 0});
        driver.Frame();
    }

    // The tool in use writes the switches above when it is left, so it is left while they still exist.
    ~ToolTest() override { ActivateTool(ToolMode::None); }

    void ClickOn(const glm::vec3& point) { driver.ClickAt(OnScreen(point)); }

    TempWorkingDir folder;
    CapturedOutput output;
    ModelCreatorCore core;
    UIDriver driver{[this] { core.UpdateTick(); }};
    std::vector<std::string> toasts;

private:
    void Show(const std::string& text, float) override { toasts.push_back(text); }
    void Draw() override {}

    std::map<std::string, bool> m_switches;
    float m_ringScale = 1.0f;
};
