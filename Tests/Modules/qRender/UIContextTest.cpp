/*
 * Runs the ImGui-backed UI context frame by frame and checks what it reports, edits and survives.
 * Most tests give the driver a draw callback, and the driver's clicks, keystrokes and frame calls
 * then make that callback run. What the callback writes into locals captured by reference is the
 * evidence the test checks afterwards, so those locals have to live until the last driver call.
 * Input mostly goes through the driver; where the exact frame of an event matters, the test pushes
 * it into g_inputQueue itself.
 */
#include "support/ui/UIDriver.h"
#include "ui/DefaultUIContext.h"
#include "ui/qUIScopes.h"

#include <GLFW/glfw3.h>
#include <gmock/gmock.h>
#include <imgui_internal.h>

#include <array>
#include <climits>
#include <map>
#include <stdexcept>

namespace
{

class UIContext : public testing::Test
{
protected:
    UIDriver driver;
    // Bound to the driver's own context, so it has to stay declared after driver: members are
    // initialised in order of declaration.
    IUIContext& ui = driver.ui();
};

TEST(UIKeys, EveryKeyHasItsNumberAndOneGlfwCode)
{
    // The numbers are written out so that a reordered UIKey fails here. A at 546 and Z at 571 are
    // 25 apart, which leaves no gap among the letters.
    const std::pair<int, int> numbers[] = {{GLFW_KEY_TAB, 512},          {GLFW_KEY_END, 520},  {GLFW_KEY_ESCAPE, 526},
                                           {GLFW_KEY_RIGHT_ALT, 533},    {GLFW_KEY_A, 546},    {GLFW_KEY_Z, 571},
                                           {GLFW_KEY_GRAVE_ACCENT, 594}, {GLFW_KEY_UNKNOWN, 0}};
    for (const auto& [code, number] : numbers)
        EXPECT_EQ(static_cast<int>(UIKeyFromGlfw(code)), number);

    // A multiset keeps duplicates, so a count of 0 shows a key that no GLFW code reaches and a
    // count of 2 shows two codes sharing one. Codes without a key do no harm, as only Tab to
    // KeypadEqual is counted.
    std::multiset<UIKey> mapped;
    for (int code = 0; code <= GLFW_KEY_LAST; ++code)
        mapped.insert(UIKeyFromGlfw(code));
    for (int key = static_cast<int>(UIKey::Tab); key <= static_cast<int>(UIKey::KeypadEqual); ++key)
        EXPECT_EQ(mapped.count(static_cast<UIKey>(key)), 1u) << key;
}

TEST_F(UIContext, KeysTappedBetweenTwoFramesKeepTheirModifiers)
{
    // Gets one entry for each frame that reports E as pressed, telling whether Ctrl was held in
    // that same frame.
    std::vector<bool> withCtrl;
    driver.SetDraw([&] {
        if (ui.IsKeyPressed(UIKey::E) && ui.IsKeyDown(UIKey::E))
            withCtrl.push_back(ui.GetIO().KeyCtrl);
    });
    const std::pair<int, int> strokes[] = {{GLFW_KEY_E, kActionPress},
                                           {GLFW_KEY_E, kActionRelease},
                                           {GLFW_KEY_LEFT_CONTROL, kActionPress},
                                           {GLFW_KEY_E, kActionPress},
                                           {GLFW_KEY_LEFT_CONTROL, kActionRelease},
                                           {GLFW_KEY_E, kActionRelease}};
    // All six events are queued before any frame runs. Taken in together they would leave both
    // keys up, so they have to be spread over frames: the first E comes before Ctrl (false), the
    // second between Ctrl's press and release (true).
    for (const auto& [key, action] : strokes)
        g_inputQueue.Push(KeyEvent{key, 0, action, 0});
    driver.Frames(8);

    EXPECT_THAT(withCtrl, testing::ElementsAre(false, true));
}

TEST_F(UIContext, EditorsChangeTheValuesTheyAreGiven)
{
    std::string name = "old";
    std::string tooLong = "longer than its capacity";
    float speed = 1.0f;
    int shape = -1;
    int row = 0;
    // Red is the lowest byte. Typing 255 into the first colour field turns 0x10 into 0xFF and
    // leaves the other three bytes alone, hence 0x804020FF below.
    ImU32 color = 0x80402010;
    driver.SetDrawInWindow([&] {
        ui.InputText("Name", name, 64, ImGuiInputTextFlags_EnterReturnsTrue);
        ui.InputText("Long", tooLong, 4, ImGuiInputTextFlags_EnterReturnsTrue);
        ui.DragFloat("Speed", &speed);
        ui.Combo("Shape", &shape, {"Cube", "Cone"});
        ui.ColorEdit4("Color", color);
        // Puts the list box 2000 units further down, so the driver also has to reach an item far
        // below the rest.
        ui.Dummy({1, 2000});
        ui.ListBox("Rows", &row, {"First", "Second"});
    });

    driver.Fill("Name", "Привет");
    // Enter is pressed with nothing typed. The field's limit of 4 is shorter than the text, and
    // the string still has to keep its full length.
    driver.Click("Long");
    driver.Tap(UIKey::Enter);
    driver.Fill("Speed", "2.5");
    driver.Click("Shape");
    driver.Click("Cone");
    driver.Fill("Color", "255");
    driver.Click("Rows");
    driver.Click("Second");

    EXPECT_EQ(name, "Привет");
    EXPECT_EQ(tooLong, "longer than its capacity");
    EXPECT_EQ(speed, 2.5f);
    EXPECT_EQ(shape, 1);
    EXPECT_EQ(color, 0x804020FF);
    EXPECT_EQ(row, 1);
}

TEST_F(UIContext, EachWindowAndIdScopeKeepsItsOwnNumbers)
{
    std::map<std::string, std::pair<int, float>> seen;
    driver.SetDraw([&] {
        for (const char* window : {"One", "Two"})
        {
            const ScopedWindow scope(ui, window);
            for (const char* id : {"a", "b"})
            {
                // Ends with each pass of the inner loop, so "b" sits beside "a" and not inside it;
                // the window's scope closes only after both.
                const ScopedID idScope(ui, id);
                const int count = ui.KeptInt("count", 0) + 1;
                const float doubled = ui.KeptFloat("doubled", 0.5f) * 2.0f;
                ui.KeepInt("count", count);
                ui.KeepFloat("doubled", doubled);
                seen[std::string(window) + id] = {count, doubled};
            }
        }
    });

    driver.Frames(3);
    // From its defaults each scope counts 0, 1, 2, 3 and doubles 0.5, 1, 2, 4. If all four shared
    // one slot, the count would reach 12 by the end of the third frame.
    const std::pair<int, float> afterThreeFrames{3, 4.0f};
    EXPECT_THAT(seen,
                testing::ElementsAre(testing::Pair("Onea", afterThreeFrames), testing::Pair("Oneb", afterThreeFrames),
                                     testing::Pair("Twoa", afterThreeFrames), testing::Pair("Twob", afterThreeFrames)));
}

TEST_F(UIContext, TextsAreNeverFormats)
{
    const char* text = "100%s %n %%";
    driver.SetDrawInWindow([&] {
        ui.Text(text);
        // The widths agree only if the characters are drawn as they stand; read as a format, "%%"
        // alone would shrink to "%".
        EXPECT_EQ(ui.GetItemRectSize().x, ui.CalcTextSize(text).x);
        ui.TextWrapped(text);
        EXPECT_EQ(ui.GetItemRectSize().x, ui.CalcTextSize(text).x);
        ui.SetTooltip(text);
    });
    driver.Frames(2);
}

TEST_F(UIContext, WhatDearImGuiWouldAssertOnIsAbsorbed)
{
    int value = 0;
    driver.SetDraw([&] {
        if (ui.BeginWindow(""))
        {
            ui.Button("");
            ui.InvisibleButton("flat", {0, 0});
            // The distance from INT_MIN to INT_MAX does not fit in an int, and Dear ImGui accepts
            // only half the type's range for a slider.
            ui.SliderInt("wide", &value, INT_MIN, INT_MAX);
            ui.EndWindow();
        }
        // EndWindow has already closed the window, so this End has no Begin to match.
        ui.End();
    });
    driver.Frames(2);
    EXPECT_TRUE(driver.Has("wide"));
}

TEST_F(UIContext, AnExceptionInAFrameSpoilsNeitherTheNextFrameNorShutdown)
{
    bool fail = true;
    driver.SetDraw([&] {
        const ScopedWindow window(ui, "Window");
        // When the callback throws, the two scope objects unwind themselves, id before window. The
        // group, the child and the alpha are plain calls and stay open, so they have to be closed
        // elsewhere before the next frame.
        const ScopedID id(ui, "id");
        ui.BeginGroup();
        ui.BeginChild("child");
        ui.PushAlpha(0.5f);
        if (fail)
            throw std::runtime_error("failed");
        EXPECT_EQ(ui.GetStyle().Alpha, 0.5f);
        ui.PopAlpha();
        ui.EndChild();
        ui.EndGroup();
    });
    EXPECT_THROW(driver.Frame(), std::runtime_error);
    fail = false;
    driver.Frame();
    // The last frame fails as well, so that the driver is torn down straight after an exception.
    fail = true;
    EXPECT_THROW(driver.Frame(), std::runtime_error);
}

TEST_F(UIContext, AButtonThatMovedUnderThePointerDoesNotTakeTheSecondClickOfADoubleClick)
{
    // Like "Delete Element", which takes its element away and lets "Delete Panel" move up under the pointer.
    std::vector<std::string> clicked;
    bool isFirstGone = false;
    driver.SetDrawInWindow([&] {
        // Once isFirstGone is set the button is no longer submitted, and "Delete Panel" takes its
        // place from the next frame on.
        if (!isFirstGone && ui.Button("Delete Element"))
        {
            clicked.emplace_back("element");
            isFirstGone = true;
        }
        if (ui.Button("Delete Panel"))
            clicked.emplace_back("panel");
        if (ui.Button("Stays"))
            clicked.emplace_back("stays");
    });
    driver.Frame();

    driver.DoubleClick("Delete Element");
    driver.Frames(2);
    EXPECT_THAT(clicked, testing::ElementsAre("element"));

    // The second press in the frame right after the first release: the button that moved up is drawn under the
    // pointer in the very frame of that press.
    isFirstGone = false;
    driver.Frame();
    driver.MoveMouse(driver.RectOf("Delete Element").Center());
    driver.Press();
    driver.Release();
    // Pushed by hand so that the single Frame below is the frame of the press.
    g_inputQueue.Push(MouseButtonEvent{kMouseLeft, kActionPress, 0});
    driver.Frame();
    driver.Release();
    driver.Frames(2);
    EXPECT_THAT(clicked, testing::ElementsAre("element", "element"));

    // A button that stays where it is gets both clicks, and "Delete Panel" still answers a click
    // of its own.
    driver.DoubleClick("Stays");
    driver.Click("Delete Panel");
    EXPECT_THAT(clicked, testing::ElementsAre("element", "element", "stays", "stays", "panel"));
}

TEST_F(UIContext, AWindowThatAppearsWhileAFieldIsTypedInLeavesItTheKeyboard)
{
    std::array<char, 32> text{};
    bool isShown = false;
    // The window appears through a context that draws into the driver's, as a benchmark's does, and tells as well.
    DefaultUIContext borrowing;
    IUIContext& borrowed = borrowing;
    driver.SetDraw([&] {
        if (ui.Begin("Typing"))
        {
            ui.InputText("##field", text.data(), text.size());
            if (ui.Button("Show"))
                isShown = true;
        }
        ui.End();
        if (isShown)
        {
            borrowed.SetNextWindowPos({300, 300});
            borrowed.Begin("Appearing");
            borrowed.End();
        }
    });
    driver.Click("##field");
    driver.Type("ab");
    // Set directly and not by a click, so the window appears between "ab" and "cd". Had it taken
    // the keyboard, the buffer would have stayed at "ab".
    isShown = true;
    driver.Frame();
    driver.Type("cd");
    EXPECT_STREQ(text.data(), "abcd");
    EXPECT_TRUE(ui.GetIO().WantTextInput);

    // A window opened with a click from the field takes the focus, as any window does that appears.
    isShown = false;
    // One frame without the window makes its next Begin count as appearing again.
    driver.Frame();
    driver.Click("Show");
    driver.Frame();
    EXPECT_EQ(GImGui->NavWindow->Name, std::string("Appearing"));
}

TEST_F(UIContext, TheFontFollowsTheScaleAndHasCyrillic)
{
    const float normalSize = ui_Font->FontSize;
    ui.ReloadFontWithScale(2.0f);
    driver.Frame();

    EXPECT_EQ(ui_Font, ui.GetFont(0));
    EXPECT_EQ(ui_Font->FontSize, 2.0f * normalSize);
    // FindGlyph would return the fallback glyph for a missing letter and hide the gap; this call
    // returns null.
    EXPECT_NE(ui_Font->FindGlyphNoFallback(u'Ж'), nullptr);
}

} // namespace
