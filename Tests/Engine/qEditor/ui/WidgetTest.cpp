/*
 * Draws one kind of element at a time, works it with the mouse and keyboard, and checks its value,
 * its script runs and its mark in g_uiStateDirty. Scripts count their runs in a Lua global, so a
 * test can tell one run from several. Inspect swaps the panel for an element's property editor
 * where the settings themselves are under test. The slider tests replace the script clock, and the
 * slideshow tests fix the frame time, so that their timing does not depend on the machine.
 */
#include "PanelTest.h"
#include "qLuaBinding.h"
#include "qTextureBridge.h"
#include "support/ui/WatchedCursor.h"
#include "ui/qElementActions.h"

#include <span>

namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Widgets = PanelTest;

TEST_F(Widgets, ALabelShowsItsTranslationAndRunsItsScriptWhenConfirmed)
{
    auto& label = Add<UILabel>();
    label.script = CountingScript("confirmed");
    g_labelTranslations["Label"] = "Напис";
    driver.Frames(2);
    EXPECT_TRUE(driver.HasText("Напис"));

    Inspect(label);
    driver.Fill("Text", "Hello");
    EXPECT_EQ(label.text, "Hello");
    // Five letters are filled in but the script runs once, because it waits for the confirmation
    // and not for each edit.
    EXPECT_EQ(RunsOf("confirmed"), 1);
}

TEST_F(Widgets, OutsideDesignModeALabelLetsClicksAndDragsThroughToWhatLiesUnderIt)
{
    auto& button = Add<UIButton>();
    button.label = "Go";
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    auto& drag = Add<UIDragFloat>({50, 100});
    // Added last, the label lies over both widgets, so a label that took the mouse would swallow
    // the click and the drag.
    Add<UILabel>({40, 40}).size = {}; // Without a size it fills the rest of the panel.
    driver.Frames(2);

    driver.Click("Go");
    EXPECT_EQ(clicks, 1);
    driver.Drag(PointOn(drag), PointOn(drag) + ImVec2(60, 0));
    EXPECT_GT(*drag.value, 0.0f);
    // The panel is movable, so a drag that missed the widget could have moved the panel instead.
    EXPECT_THAT(panels[0].position, IsAt(100, 100));
}

TEST_F(Widgets, ASeparatorFallsBackToAVisibleLengthAndThickness)
{
    UISeparator separator;
    separator.thickness = 0.05f;
    ImVec2 room;
    driver.SetDrawInWindow([&] {
        separator.Draw(scale, origin, {});
        // ImGui reports the size of the last item, so this has to follow Draw directly.
        room = g_UIContext->GetItemRectSize();
    });

    driver.Frames(2);
    EXPECT_THAT(room, IsAt(100, 5));
    separator.vertical = true;
    driver.Frame();
    EXPECT_THAT(room, IsAt(5, 100));
}

TEST_F(Widgets, AProgressBarTakesItsFunctionsResultAndKeepsItsValueOnFailure)
{
    ASSERT_TRUE(g_luaState.Run("function Good() return 0.75 end function Bad() return {} + 1 end", "test"));
    auto& bar = Add<UIProgressBar>();
    Inspect(bar);

    for (const char* function : {"Good", "Missing", "Bad"})
    {
        // Checks the round before: neither Good nor Missing may print anything. Only the message
        // from Bad is left for the check after the loop.
        EXPECT_EQ(output.TakeErr(), "");
        driver.Fill("Update Script", function);
        driver.Click("Run Script");
        EXPECT_EQ(*bar.value, 0.75f) << function;
    }
    EXPECT_THAT(output.TakeErr(), HasSubstr("[Lua] Script error in Bad(): test:1: "));
}

TEST_F(Widgets, ACheckboxTogglesAndRunsItsScriptInBothModes)
{
    auto& checkbox = Add<UICheckbox>();
    checkbox.script = CountingScript("toggled");

    driver.ClickAt(PointOn(checkbox));
    EXPECT_TRUE(*checkbox.value);
    *Var::uiEditorMode = true;
    // The second click turns the box off again, so the script runs for both directions of the
    // change.
    driver.ClickAt(PointOn(checkbox));
    EXPECT_FALSE(*checkbox.value);
    EXPECT_EQ(RunsOf("toggled"), 2);
}

TEST_F(Widgets, AComboBoxRecordsEveryChoiceButRunsScriptsOnlyOutsideDesignMode)
{
    auto& combo = Add<UIComboBox>();
    // Both options have the same text, so the list must tell them apart by position for the click
    // on the second one to choose index 1.
    combo.items = {{"Same", CountingScript("first")}, {"Same", CountingScript("second")}};

    driver.ClickAt(PointOn(combo));
    driver.Click("Same", 1);
    EXPECT_EQ(*combo.selectedIndex, 1);
    EXPECT_EQ(RunsOf("second"), 1);
    EXPECT_THAT(g_uiStateDirty, ElementsAre("Combo Box"));

    *Var::uiEditorMode = true;
    driver.ClickAt(PointOn(combo));
    driver.Click("Same", 0);
    EXPECT_EQ(*combo.selectedIndex, 0);
    EXPECT_EQ(RunsOf("first"), 0);

    combo.enabled = false;
    driver.Frame();
    EXPECT_FALSE(driver.Has("Combo Box"));
}

TEST_F(Widgets, TheOptionsFollowTheirCountWithinBounds)
{
    auto& combo = Add<UIComboBox>();
    Inspect(combo);

    driver.Fill("Options Count", "5");
    ASSERT_EQ(combo.items.size(), 5u);
    EXPECT_EQ(combo.items[2].label, "Option 3");
    // The options that were there keep their labels, and only the added ones get the default text.
    EXPECT_EQ(combo.items[4].label, "New Option");
    driver.Fill("Options Count", "0");
    // The inspector does not go below one option, while FitItemsToCount, called directly with -1
    // further down, empties the list.
    EXPECT_EQ(combo.items.size(), 1u);

    // A count set from code bypasses the inspector's limits, so FitItemsToCount has to cap it
    // before it makes the list grow.
    combo.optionsCount = 2'000'000'000;
    combo.FitItemsToCount();
    EXPECT_EQ(std::ssize(combo.items), UIComboBox::kMaxOptions);
    combo.optionsCount = -1;
    combo.FitItemsToCount();
    EXPECT_THAT(combo.items, IsEmpty());
}

TEST_F(Widgets, AChangedValueReachesItsHookItsScriptAndTheStateFile)
{
    auto& slider = Add<UISliderInt>();
    auto& drag = Add<UIDragFloat>({50, 100});
    auto& vector = Add<UIDragFloat3>({50, 150});
    auto& area = Add<UIInputTextArea>({50, 200});
    slider.label = "Count";
    vector.label = "Offset";
    area.stateKey = "notes";
    // The four elements share one script, so its counter rises by one with each confirmed or typed
    // change.
    slider.script = drag.script = vector.script = area.script = CountingScript("changed");
    int reported = 0;
    slider.onChange = [&](int value) {
        reported = value;
        EXPECT_TRUE(g_uiStateDirty.contains("Count")) << "a script that saves the state must find the mark";
    };

    driver.Fill("Count", "42");
    EXPECT_EQ(reported, 42);
    EXPECT_EQ(RunsOf("changed"), 1);

    driver.Fill("DragFloat", "7");
    EXPECT_EQ(*drag.value, 7.0f);
    EXPECT_EQ(RunsOf("changed"), 2);

    driver.ClickAt(PointOn(area));
    driver.Type("я");
    EXPECT_EQ(*area.text, "я");
    EXPECT_EQ(RunsOf("changed"), 3);

    driver.Drag(PointOn(vector), PointOn(vector) + ImVec2(40, 0));
    EXPECT_GT((*vector.value)[0], 0.0f);
    // A drag may change the value in several frames and run the script for each, so only a lower
    // bound is certain.
    EXPECT_GT(RunsOf("changed"), 3);
    // The text area is marked under its stateKey, and the single float changes without being
    // marked at all.
    EXPECT_THAT(g_uiStateDirty, UnorderedElementsAre("Count", "Offset", "notes"));
}

TEST_F(Widgets, TheCursorIsHiddenOnlyWhileAVectorIsDragged)
{
    WatchedCursor cursor;
    const ImVec2 start = PointOn(Add<UIDragFloat3>());
    driver.Frames(2);
    driver.MoveMouse(start);
    driver.Press();
    // A press alone is not yet a drag, so the cursor stays until the mouse moves.
    EXPECT_FALSE(cursor.hidden);
    driver.MoveMouse(start + ImVec2(40, 0));
    EXPECT_TRUE(cursor.hidden);
    driver.Release();
    driver.Frame();
    EXPECT_FALSE(cursor.hidden);
}

TEST_F(Widgets, AGetterSuppliesTheValueWithoutCountingAsAChange)
{
    auto& slider = Add<UISliderFloat>();
    slider.getter = [] { return 0.25f; };
    driver.Frames(2);
    EXPECT_EQ(*slider.value, 0.25f);
    EXPECT_THAT(g_uiStateDirty, IsEmpty());
}

// The pause is counted from the last admitted run: 301 ms is only 150 ms after the run at 151 ms,
// and 302 ms is 151 ms after it. A refused call does not restart the pause, or the call at 151 ms
// would be refused too.
TEST(ScriptThrottle, AdmitsOneRunIn151Milliseconds)
{
    const ScriptThrottle::Clock::time_point start;
    ScriptThrottle throttle(start);
    EXPECT_FALSE(throttle.Admit(start + 150'999us));
    EXPECT_TRUE(throttle.Admit(start + 151ms));
    EXPECT_FALSE(throttle.Admit(start + 301ms));
    EXPECT_TRUE(throttle.Admit(start + 302ms));
}

/// A float slider whose script notes how often it ran and what value it saw, under a clock that moves only when the
/// test moves it.
class SliderScript : public PanelTest
{
protected:
    using Clock = ScriptThrottle::Clock;

    SliderScript()
    {
        SetSliderScriptClock([this] { return now; });
        // The script reads the slider's value at the moment it runs, so seen shows whether it was
        // called with the latest one.
        g_luaState.SetGlobal("SliderValue", g_luaState.MakeFunction(lua::Bind([this] { return *slider.value; })));
        WriteTestFile("scripts/slid.lua", "function BuildGraph(ctx) runs = (runs or 0) + 1 seen = SliderValue() end");
        slider.script = "slid.lua";
        driver.Frames(2); // The pause starts at the first draw.
    }

    ~SliderScript() override
    {
        // The clock and the Lua function both capture this fixture and must not outlive it.
        // Clearing runs lets the next test count from zero.
        SetSliderScriptClock({});
        for (const char* global : {"SliderValue", "runs", "seen", "BuildGraph"})
            g_luaState.SetGlobal(global, {});
    }

    static int Runs() { return g_luaState.Global("runs").ToInt(); }
    static double Seen() { return g_luaState.Global("seen").ToNumber(); }

    const Clock::time_point start{};
    Clock::time_point now = start;
    UISliderFloat& slider = Add<UISliderFloat>();
    // Declared after slider because its initializer reads that element's position. It comes to
    // (164, 160) on the screen.
    const ImVec2 grip = PointOn(slider);
};

// The press at 200 ms runs the script, and the move at 250 ms is held back until 351 ms, which is
// 151 ms later. The moves at 400 and 450 ms fall into the next pause, and the release at 460 ms
// runs the script without waiting for its end.
TEST_F(SliderScript, RunsAtMostOnceIn151MillisecondsWhileDraggedAndAlwaysSeesTheLastValue)
{
    const struct
    {
        int milliseconds;
        std::function<void()> act;
        int runs;
    } steps[] = {
        {200, [&] { driver.MoveMouse(grip), driver.Press(); }, 1},
        {250, [&] { driver.MoveMouse(grip + ImVec2(40, 0)); }, 1},
        {350, [&] { driver.Frame(); }, 1},
        {351, [&] { driver.Frame(); }, 2}, // The change held back runs once the pause is over.
        {400, [&] { driver.MoveMouse(grip + ImVec2(80, 0)); }, 2},
        {450, [&] { driver.MoveMouse(grip + ImVec2(120, 0)); }, 2},
        {460, [&] { driver.Release(); }, 3}, // Let go at once: the last value still reaches the script.
        {470, [&] { driver.Frames(2); }, 3},
    };
    int runs = 0;
    for (const auto& step : steps)
    {
        now = start + std::chrono::milliseconds(step.milliseconds);
        step.act();
        EXPECT_EQ(Runs(), step.runs) << "at " << step.milliseconds << " ms";
        // The exchange stores the new count and yields the old one, so the value is compared only
        // after steps in which the script ran.
        if (Runs() > std::exchange(runs, Runs()))
        {
            EXPECT_EQ(Seen(), *slider.value) << "at " << step.milliseconds << " ms";
        }
    }
    // The pointer ends 14 + 120 = 134 pixels into the 200 wide slider, at 0.67 of its width.
    EXPECT_GT(*slider.value, 0.6f);
}

class Slideshow : public PanelTest
{
protected:
    Slideshow()
    {
        // The addresses of two chars stand for textures. They are only compared and never read as
        // images.
        SRV_TEXTURE::loadedTextures = {{"a", &textures[0]}, {"b", &textures[1]}};
        image.imagePaths = {"a", "b"};
        driver.Frames(2);
        // The frames before this ran with another time step, so the count towards the next switch
        // starts again here.
        image.switchTimer = 0.0f;
        driver.SetTimeStep(0.25f);
    }

    ~Slideshow() override { SRV_TEXTURE::loadedTextures.clear(); }

    /// The indexes of the textures in the last frame, from back to front.
    std::vector<std::ptrdiff_t> Shown() const
    {
        std::vector<std::ptrdiff_t> shown;
        const ImDrawData& frame = *ImGui::GetDrawData();
        // Commands that use the font texture are text and plain shapes, so they are passed over.
        // Subtracting the array's start turns an address back into an index.
        for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount))
            for (const ImDrawCmd& command : list->CmdBuffer)
                if (command.TextureId != ImGui::GetIO().Fonts->TexID)
                    shown.push_back(static_cast<const char*>(command.TextureId) - textures);
        return shown;
    }

    char textures[2]{};
    UIImage& image = Add<UIImage>();
};

// Seven frames make 1.75 s and still show the first image. The eighth reaches 2 s and draws both,
// and the ninth has finished the fade. Seven more reach 4 s, where index 1 wraps to 0 and, with no
// fade, replaces the old image at once.
TEST_F(Slideshow, CrossFadesOnTimeAndWraps)
{
    driver.Frames(7);
    EXPECT_THAT(Shown(), ElementsAre(0));
    driver.Frame();
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
    driver.Frame();
    EXPECT_THAT(Shown(), ElementsAre(1));

    image.fadeDuration = 0.0f;
    driver.Frames(7);
    EXPECT_THAT(Shown(), ElementsAre(0));
}

TEST_F(Slideshow, ShowsTheTextureThatAScriptSetWhileNoEntryIsCurrent)
{
    image.currentIndex = -6;
    image.currentTexture = &textures[1];
    driver.Frame();
    EXPECT_THAT(Shown(), ElementsAre(1));

    driver.Frames(8);
    // One step on from -6 is -5, for which the C++ remainder by 2 is -1, so the index has to be
    // wrapped into the list to give 1.
    EXPECT_EQ(image.currentIndex, 1);
}

TEST_F(Slideshow, TheInspectorStepsThroughAndRemovesEntries)
{
    Inspect(image);
    driver.Click("Previous Image");
    // Stepping back from the first entry wraps to the last one.
    EXPECT_TRUE(driver.HasText("[1] b  < current"));

    driver.Click("Remove##1");
    // The removed entry was the current one, so both the index and the texture must move to one
    // that is left.
    EXPECT_EQ(image.currentIndex, 0);
    EXPECT_EQ(image.currentTexture, &textures[0]);
    driver.Click("Remove##0");
    EXPECT_EQ(image.currentTexture, nullptr);
}

} // namespace
