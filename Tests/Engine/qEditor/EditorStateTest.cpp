/*
 * Changes the editor's global state owner by owner and checks that ResetEditorState brings back
 * the starting values. A table pairs an owner's name with a step that uses its globals and a check
 * that reads them. One loop takes the rows through the same order: fresh, used, no longer fresh,
 * reset, fresh again. The IsFresh overloads spell out the starting values, and the designer's
 * overload builds on those for its canvas and pointer. A field that no overload reads is not
 * covered, so a new one belongs in the overload and in the row that uses it.
 */
#include "graph/editor/qNodeEditorState.h"
#include "graph/qGraph.h"
#include "qEditorState.h"
#include "qTutorialTables.h"
#include "reporters/qOnScreenReports.h"
#include "reporters/qProgressOverlay.h"
#include "reporters/qToasts.h"
#include "support/editor/EditorTest.h"
#include "ui/qBasicWidgets.h"
#include "ui/qDesignerState.h"
#include "ui/qLabels.h"
#include "ui/qUIState.h"
#include "ui/qValueWidgets.h"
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
    // The expected values come from a default-built CanvasView, so a changed default is followed
    // here without an edit.
    const CanvasView fresh;
    return canvas.scale == fresh.scale && canvas.origin == fresh.origin && canvas.lastScale == fresh.lastScale &&
           canvas.lastOrigin == fresh.lastOrigin && canvas.uiScale == fresh.uiScale;
}

bool IsFresh(const OnScreenReports& reports)
{
    const ProgressBarWindow& progress = reports.progress;
    // A toast can be waiting in the queue or already be the current one, so both places have to be
    // empty.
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

bool IsFresh(const CanvasUI& canvas)
{
    // No selection is -1 because 0 is a real index: the designer row selects panel 0 and element
    // 0, and that must count as used.
    return canvas.elements.empty() && canvas.selectedPanel == -1 && canvas.selectedElement == -1 &&
           !canvas.wasDesigning && canvas.checkedDisplay == ImVec2() && canvas.copiedScriptReference.empty();
}

bool IsFresh(const DesignPointer& pointer)
{
    return pointer.frameTime == -1.0 && pointer.lastFrame.empty() && pointer.thisFrame.empty() && !pointer.grabbed;
}

// Compares the stored function itself, not the times it returns. A lambda that merely called the
// same clock would fail this check.
bool IsOnTheSteadyClock(const SliderScripts& sliders)
{
    using Now = decltype(&ScriptThrottle::Clock::now);
    // target() gives null unless the std::function holds exactly this pointer type, so the null
    // test has to come before the dereference.
    const Now* now = sliders.now.target<Now>();
    return now && *now == &ScriptThrottle::Clock::now;
}

bool IsFresh(const DesignerState& designer)
{
    // The script list and the throttle must hold no value at all. A list that was looked up and
    // found empty would already count as used.
    return designer.panels.empty() && IsFresh(designer.canvas) && designer.labelTranslations.empty() &&
           designer.uiStateDirty.empty() && !designer.inspectors.pickableScripts && IsFresh(designer.pointer) &&
           IsOnTheSteadyClock(designer.sliderScripts) && !designer.sliderScripts.throttle;
}

bool IsFresh(const NodeEditorState& editor)
{
    const AddNodePopupState& popup = editor.popup;
    const NodePropertiesState& properties = editor.properties;
    // Some starting values are not zero or empty: the name counter begins at 1 and the variable
    // name at its default, so clearing them to nothing would fail here.
    return editor.windowFittedTo == ImVec2() && editor.addNodePosition == ImVec2() && popup.search.empty() &&
           !popup.showGlobals && !popup.isOpening && properties.variableName == kDefaultVariableName &&
           properties.nameCounter == 1 && properties.lastShownNodeId == kNoNode && properties.refusal.empty();
}

lua::Value TableOf(const char* code)
{
    return g_luaState.Run(code, "table").value;
}

TEST_F(EditorState, EachOwnerIsPutBackAsANewProcessHasIt)
{
    // The lambdas capture nothing, so whatever a row's use step leaves behind for its check is in
    // global state.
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
             // This graph is destroyed when the lambda returns, so what the check finds afterwards
             // is what stayed in g_graphRuntime.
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
        // Written through the names that the rest of the editor uses, where it has them.
        {"designer",
         [] {
             panels.emplace_back().elements.push_back(std::make_unique<UILabel>());
             g_canvasUI.elements.push_back(std::make_unique<UILabel>());
             g_canvasUI.selectedPanel = 0;
             g_canvasUI.selectedElement = 0;
             g_canvasUI.wasDesigning = true;
             g_canvasUI.checkedDisplay = {800, 600};
             g_canvasUI.copiedScriptReference = "scripts/a.lua";
             g_labelTranslations["Open"] = "Відкрити";
             g_uiStateDirty.insert("Speed");
             g_designer.inspectors.pickableScripts = std::vector<std::string>{"a.lua"};
             g_designer.pointer = {.frameTime = 2.0, .lastFrame = {{}}, .thisFrame = {{}}, .grabbed = nullptr};
             // A lambda has its own type, so IsOnTheSteadyClock gets null from target() and
             // reports the clock as replaced.
             SetSliderScriptClock([] { return ScriptThrottle::Clock::time_point(); });
             g_designer.sliderScripts.throttle.emplace(ScriptThrottle::Clock::time_point());
         },
         [] { return IsFresh(g_designer); }},
        {"node editor",
         [] {
             g_nodeEditor.windowFittedTo = {1600, 900};
             g_addNodePosition = {30, 40};
             g_nodeEditor.popup = {.search = "timer", .showGlobals = true, .isOpening = true};
             g_nodeEditor.properties = {
                 .variableName = "speed", .nameCounter = 3, .lastShownNodeId = 2, .refusal = "not a number"};
         },
         [] { return IsFresh(g_nodeEditor); }},
        {"tutorial tables",
         [] {
             tutorialTable = TableOf("return { { text = 'Welcome' } }");
             tutorialStep = TableOf("return { { text = 'Cut', icon = 'knife' } }");
         },
         [] { return g_tutorial.text.IsNil() && g_tutorial.step.IsNil(); }},
    };

    for (const auto& [owner, use, isFresh] : owners)
    {
        // Names the owner in a failure message, since the rows share the same assertions.
        SCOPED_TRACE(owner);
        // Stops at the first owner that is already changed, because a reset proves nothing from an
        // unknown start. It also catches a row that an earlier pass left dirty.
        ASSERT_TRUE(isFresh()) << "before use";
        use();
        // Guards against a use step that changes nothing, which would let the last check pass
        // without a working reset. One changed field is enough here, while the check after the
        // reset needs all of them to match.
        ASSERT_FALSE(isFresh()) << "after use";
        ResetEditorState();
        EXPECT_TRUE(isFresh());
    }
}

} // namespace
