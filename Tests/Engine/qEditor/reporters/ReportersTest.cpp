/*
 * Draws the progress overlay and the toasts through the test driver and reads back which texts and
 * windows appear. Calls such as Begin or Show fill g_onScreenReports, and Draw shows its content
 * frame by frame until a deadline or duration has passed. That state is global, so tests that
 * leave a long toast running clear it at the end.
 */
#include "reporters/qOnScreenReports.h"
#include "reporters/qProgressOverlay.h"
#include "reporters/qToasts.h"
#include "support/editor/EditorTest.h"
#include "ui/qUIScopes.h"

#include <imgui_internal.h>

#include <algorithm>
#include <thread>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using ReportersTest = EditorTest;

TEST_F(ReportersTest, ProgressStaysCenteredUntilItEndsOrItsDeadlinePasses)
{
    IModelCreatorProgressReporter& reporter = g_uiProgressReporter;
    driver.SetDraw([&] { reporter.Draw(); });
    const auto shownSoonAfter = [&] {
        // The overlay's deadline follows the real clock and not the driver's time step, so the
        // test truly has to wait. The 3 ms are just longer than the 0.002 s deadlines used below.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        driver.Frames(2);
        return driver.HasText("Saving");
    };

    reporter.Begin(0.1f, "Saving", 0.0f);
    EXPECT_TRUE(shownSoonAfter());
    // The overlay is centered on a display of 1280 x 720: (1280 - 400) / 2 = 440 and (720 - 150) /
    // 2 = 285.
    EXPECT_EQ(driver.RectOf("__ProgressOverlay__").min, ImVec2(440, 285));
    EXPECT_EQ(driver.RectOf("__ProgressOverlay__").Size(), ImVec2(400, 150));
    reporter.End();
    EXPECT_FALSE(shownSoonAfter());

    reporter.Begin(0.1f, "Saving", 0.002f);
    EXPECT_FALSE(shownSoonAfter());
    // Like the 0 passed at first, an infinite time means that the overlay has no deadline.
    reporter.Begin(0.1f, "Saving", INFINITY);
    EXPECT_TRUE(shownSoonAfter());

    reporter.Begin(0.1f, "Saving", 0.002f);
    reporter.Update(0.5f, "");
    EXPECT_TRUE(shownSoonAfter()) << "an update keeps the label and lifts the deadline";
    EXPECT_EQ(g_onScreenReports.progress.progress, 0.5f);
}

TEST_F(ReportersTest, ToastsTakeTurnsEachForItsOwnDuration)
{
    driver.SetDraw([] { g_uiToastReporter.Draw(); });
    driver.SetTimeStep(0.25f);
    g_canvas.uiScale = 1.5f;
    // The percent sign checks that the text is shown as it is and not used as a format.
    g_uiToastReporter.Show("100%s", 0.6f);
    g_uiToastReporter.Show("never", NAN);
    g_uiToastReporter.Show("second", 0.3f);

    std::vector<std::string> shown;
    for (int frame = 0; frame < 8; ++frame)
    {
        driver.Frame();
        shown.push_back(driver.Texts().empty() ? "" : driver.Texts().front());
    }
    // At 0.25 a frame, 0.6 covers the ages 0, 0.25 and 0.5, so three frames, and 0.3 covers two.
    // The toast with a NaN duration is dropped from the queue without being shown.
    EXPECT_THAT(shown, ElementsAre("100%s", "100%s", "100%s", "", "", "second", "second", ""));
    EXPECT_THAT(g_onScreenReports.waitingToasts, IsEmpty());

    ImVec2 min, max;
    ASSERT_TRUE(driver.ui().GetWindowScreenRect("##ToastBottomLeft", min, max));
    EXPECT_EQ(min, ImVec2(334, 120));
}

TEST_F(ReportersTest, AToastStaysOverAWindowThatWasClickedAfterItCameUp)
{
    driver.SetDraw([] {
        IUIContext& ui = *g_UIContext;
        ui.SetNextWindowPos({0, 0});
        ui.SetNextWindowSize(ui.GetIO().DisplaySize);
        // The window is closed at the end of this if, before the toast is drawn as a window of its
        // own. It fills the whole display, so it would cover the toast once the click brings it to
        // the front.
        if (const ScopedWindow window{ui, "Behind", nullptr, 0})
            ui.Button("Press");
        g_uiToastReporter.Draw();
    });
    g_uiToastReporter.Show("Saved", 10.0f);
    driver.Frames(2);
    driver.Click("Press");
    driver.Frames(2);

    const ImVector<ImGuiWindow*>& backToFront = ImGui::GetCurrentContext()->Windows;
    const auto place = [&](std::string_view name) {
        return std::ranges::find_if(backToFront, [&](const ImGuiWindow* window) { return window->Name == name; }) -
               backToFront.begin();
    };
    // ImGui keeps its windows in drawing order, so a higher index means closer to the viewer.
    EXPECT_GT(place("##ToastBottomLeft"), place("Behind"));
    g_onScreenReports.currentToast = {};
}

TEST_F(ReportersTest, ALongToastWrapsWithinItsWidth)
{
    driver.SetDraw([] { g_uiToastReporter.Draw(); });
    // The runs of 40 and 80 equal letters offer no blank to break at, so the text can stay within
    // the width only if it is also broken inside a word.
    g_uiToastReporter.Show("Saved " + std::string(40, 'x') + "/" + std::string(80, 'y') + ".graph.lua", 10.0f);
    driver.Frames(3);

    ImVec2 min, max;
    ASSERT_TRUE(driver.ui().GetWindowScreenRect("##ToastBottomLeft", min, max));
    EXPECT_LE(max.x - min.x, 600.0f * g_canvas.uiScale);
    EXPECT_GT(max.y - min.y, 2 * ImGui::GetTextLineHeightWithSpacing());
    g_onScreenReports.currentToast = {};
}

TEST(ToastFade, FadesInThenHoldsThenFadesOut)
{
    const struct
    {
        // The opacity rises over the first 0.3 s and falls over the last 0.5 s. When the two
        // overlap, the rise counts until it is over: at 0.24 of 0.5 it is 0.24 / 0.3 = 0.8, and at
        // 0.3 the fall takes over with 0.2 / 0.5 = 0.4.
        float age, duration, opacity;
    } cases[] = {{0, 2.5f, 0},    {0.15f, 2.5f, 0.5f}, {2, 2.5f, 1},      {2.25f, 2.5f, 0.5f},
                 {2.5f, 2.5f, 0}, {0.24f, 0.5f, 0.8f}, {0.3f, 0.5f, 0.4f}};
    for (const auto& [age, duration, opacity] : cases)
        EXPECT_NEAR(ToastOpacity(age, duration), opacity, 1e-5) << age << " of " << duration;
}

} // namespace
