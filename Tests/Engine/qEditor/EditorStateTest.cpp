#include "graph/qGraph.h"
#include "qEditorState.h"
#include "reporters/qOnScreenReports.h"
#include "reporters/qProgressOverlay.h"
#include "reporters/qToasts.h"
#include "support/editor/EditorTest.h"
#include "ui/qCanvas.h"
#include "viewport/qHeatMap.h"
#include "viewport/qToolInput.h"
#include "viewport/qViewportState.h"

#include <GLFW/glfw3.h>

#include <functional>

namespace
{

using EditorState = EditorTest;

bool IsFresh(const CanvasView& canvas)
{
    const CanvasView fresh;
    return canvas.scale == fresh.scale && canvas.origin == fresh.origin && canvas.lastScale == fresh.lastScale &&
           canvas.lastOrigin == fresh.lastOrigin && canvas.uiScale == fresh.uiScale;
}

bool IsFresh(const OnScreenReports& reports)
{
    const ProgressBarWindow& progress = reports.progress;
    return reports.waitingToasts.empty() && !reports.currentToast.active && reports.currentToast.text.empty() &&
           !progress.visible && !progress.autoHide && progress.progress == 0.0f && progress.label.empty();
}

bool IsFresh(const GraphRuntime& runtime)
{
    return runtime.runningScripts.empty() && runtime.declaredValues.empty() && runtime.variables.GetAll().empty() &&
           runtime.localVarNames.empty() && runtime.mouseButtonStates.empty();
}

bool IsFresh(const ViewportState& viewport)
{
    return viewport.keyStates.empty() && viewport.deformationPoints.empty();
}

TEST_F(EditorState, EachOwnerIsPutBackAsANewProcessHasIt)
{
    const struct
    {
        const char* owner;
        std::function<void()> use;
        std::function<bool()> isFresh;
    } owners[] = {
        {"canvas",
         [] {
             g_canvas = {
                 .scale = {2, 1.5f}, .origin = {3, 4}, .lastScale = {2, 2}, .lastOrigin = {5, 6}, .uiScale = 1.5f};
         },
         [] { return IsFresh(g_canvas); }},
        {"on-screen reports",
         [] {
             g_uiToastReporter.Show("waiting", 1.0f);
             g_onScreenReports.currentToast = {.text = "shown", .duration = 1.0f, .active = true};
             g_uiProgressReporter.Begin(0.5f, "Loading", 3.0f);
         },
         [] { return IsFresh(g_onScreenReports); }},
        {"running graphs",
         [] {
             NodeGraphExecutor graph;
             graph.CreateVariableNode("speed", "float", "2.5", {});
             graph.ResetInputStates();
             g_graphRuntime.runningScripts.push_back(std::make_shared<NodeGraphExecutor>());
         },
         [] { return IsFresh(g_graphRuntime); }},
        {"viewport",
         [] {
             onKey(GLFW_KEY_A, 0, GLFW_PRESS, 0);
             const DebugDeformationPoint point{.position = {1, 2, 3}, .value = 40.0f};
             SetDeformationOverlay(&point, 1);
         },
         [] { return IsFresh(g_viewport); }},
    };

    for (const auto& [owner, use, isFresh] : owners)
    {
        SCOPED_TRACE(owner);
        ASSERT_TRUE(isFresh()) << "before use";
        use();
        ASSERT_FALSE(isFresh()) << "after use";
        ResetEditorState();
        EXPECT_TRUE(isFresh());
    }
}

} // namespace
