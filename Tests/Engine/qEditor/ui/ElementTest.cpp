/*
 * Checks how elements on a panel answer the pointer and how they stand extreme field values. The
 * typed suite runs the same tests on each class in AllPlacedElements, and the plain tests after it
 * cover single classes, cloning and the script picker. In design mode a left drag moves an element
 * and a right drag resizes it, with the distance divided by the canvas scale. Design mode is a
 * global switch that a test sets before it sends input, and results are read from the element,
 * from `panels` and from the selection in g_canvasUI.
 */
#include "PanelTest.h"
#include "qTextureBridge.h"
#include "ui/qCanvas.h"
#include "ui/qPropertyEditors.h"

#include <climits>
#include <limits>

namespace
{

// The panel owns the element and this is only a reference to it, so a test must not clear `panels`
// while it still uses `element`.
template <typename Element>
class EveryElement : public PanelTest
{
protected:
    Element& element = Add<Element>();
};

TYPED_TEST_SUITE(EveryElement, AllPlacedElements);

TYPED_TEST(EveryElement, IsSelectedMovedAndResizedInDesignMode)
{
    *Var::uiEditorMode = true;
    // At scale 1.5 a resize by (30, 3) pixels adds (20, 2) units, which gives 220 by 42. The later
    // move by (90, 150) pixels adds (60, 100) units to (50, 50).
    this->scale = {1.5f, 1.5f};
    this->driver.SetDisplaySize({1920, 1080});
    UIDriver& user = this->driver;
    UIElement& element = this->element;

    user.MoveMouse(this->PointOn(element));
    user.Press(kMouseRight);
    EXPECT_EQ(g_canvasUI.selectedElement, 0);
    user.MoveMouse(this->PointOn(element) + ImVec2(30, 3));
    user.Release(kMouseRight);
    EXPECT_THAT(element.size, IsAt(220, 42));

    // The selection is cleared to show that a left press selects too. The pointer still rests (30,
    // 3) away from PointOn after the resize, which is why the target below includes that offset.
    g_canvasUI.selectedElement = -1;
    user.Press();
    user.MoveMouse(this->PointOn(element) + ImVec2(30 + 90, 3 + 150));
    user.Release();
    EXPECT_EQ(g_canvasUI.selectedElement, 0);
    EXPECT_THAT(element.position, IsAt(110, 150));
    EXPECT_THAT(panels[0].position, IsAt(100, 100));
}

TYPED_TEST(EveryElement, StaysPutOutsideDesignMode)
{
    const ImVec2 point = this->PointOn(this->element);
    this->driver.Drag(point, point + ImVec2(30, 3), kMouseRight);
    this->driver.Drag(point, point + ImVec2(30, 3));

    EXPECT_THAT(this->element.position, IsAt(50, 50));
    EXPECT_THAT(this->element.size, IsAt(200, 40));
}

// Works only inside a template where `element` has a dependent type: there a missing field makes
// the `requires` false, elsewhere it would not compile. The value is variadic so that a braced
// list with commas can be passed.
#define SET_IF_PRESENT(field, ...)                                                                                     \
    if constexpr (requires { element.field = __VA_ARGS__; })                                                           \
    element.field = __VA_ARGS__

/// Puts `number` into every field that shapes the element's look, and `whole` into the integer ones.
template <typename Element>
void SpoilLook(Element& element, float number, int whole)
{
    // The whole style is replaced, so fields that are not named here return to their defaults.
    // Designated initialisers must follow the order in which the struct declares its fields.
    if constexpr (std::is_same_v<Element, UIButton>)
        element.style = {.alpha = number,
                         .cornerRounding = number,
                         .padding = {number, number},
                         .animSpeed = number,
                         .hoverScale = number,
                         .borderThickness = number,
                         .borderFlags = whole};
    else
        element.style = {.borderThickness = number, .rounding = number, .padding = number, .alpha = number};

    SET_IF_PRESENT(padding, ImVec2(number, number));
    SET_IF_PRESENT(paddingX, number);
    SET_IF_PRESENT(paddingY, number);
    SET_IF_PRESENT(alpha, number);
    SET_IF_PRESENT(cornerRounding, number);
    SET_IF_PRESENT(thickness, number);
    SET_IF_PRESENT(grabRounding, number);
    SET_IF_PRESENT(grabMinSize, number);
}

/// The same for the fields that hold or bound its value.
template <typename Element>
void SpoilValues(Element& element, float number, int whole)
{
    if constexpr (std::is_same_v<Element, UISliderInt>)
    {
        *element.value = element.min = whole;
        // The complement cannot overflow, whereas negating INT_MIN would. A whole of 1 gives min 1
        // and max -2, a reversed range, and INT_MIN gives the full range of int.
        element.max = ~whole;
    }
    else if constexpr (requires { element.min; })
    {
        *element.value = element.min = number;
        element.max = -number;
    }
    SET_IF_PRESENT(speed, number);
    SET_IF_PRESENT(optionsCount, whole);
    SET_IF_PRESENT(selectedIndex, std::make_shared<int>(whole));
    // The test registers a texture for "picture" but none for "missing", so both outcomes of the
    // lookup are met.
    SET_IF_PRESENT(imagePaths, {"picture", "missing"});
    SET_IF_PRESENT(currentIndex, whole);
    SET_IF_PRESENT(fadeDuration, number);
    SET_IF_PRESENT(switchInterval, number);
}

// Dear ImGui's assertions are on, so surviving is the test.
TYPED_TEST(EveryElement, SurvivesAnyNumberAndTextInItsFields)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The texts include an empty one, the ## and ### marks that Dear ImGui treats specially in
    // labels, printf conversions, invalid UTF-8 and 5000 characters in a row.
    const struct
    {
        float number;
        int whole;
        std::string text;
    } cases[] = {
        {0.0f, 0, ""},
        {1e-30f, 1, " "},
        {-7.0f, -7, "###"},
        {3e38f, INT_MAX, std::string(5000, 'w')},
        {-3e38f, INT_MIN, "%s%n"},
        {kInfinity, 0x1F, "\xFF\xC0"},
        {std::numeric_limits<float>::quiet_NaN(), 0xFFFF, "##"},
    };
    SRV_TEXTURE::loadedTextures["picture"] = this;
    TypeParam& element = this->element;
    // Taken once, while the element still has a normal position; a point worked out from an
    // infinite position or NaN would be of no use.
    const ImVec2 point = this->PointOn(element);
    const auto use = [&] {
        for (const bool designMode : {false, true})
        {
            *Var::uiEditorMode = designMode;
            this->driver.Drag(point, point + ImVec2(20, 0));
            this->driver.Frames(5);
            // The drag in design mode may have moved the element or its panel, so both go back to
            // where `point` will hit them.
            element.position = {50, 50};
            panels[0].position = {100, 100};
            panels[0].needsReposition = true;
        }
    };
    // The inspector is drawn next to the panel in the same frame, so each bad value also passes
    // through DrawProperties.
    this->driver.SetDraw([&] {
        CanvasUI::DrawAllPanels(this->scale, this->origin);
        g_UIContext->SetNextWindowPos({700, 0});
        g_UIContext->Begin("Inspector");
        element.DrawProperties(g_UIContext);
        g_UIContext->End();
    });

    for (const auto& [number, whole, text] : cases)
    {
        // Assigning a fresh element undoes the previous case while the object stays the same one
        // that the panel owns. The damage then builds up in stages, with size and position last,
        // since a widget without a usable size or place may no longer be reached by the pointer.
        element = TypeParam();
        element.position = {50, 50};
        element.size = {200, 40};
        element.selected = true;
        panels[0].name = text;
        SET_IF_PRESENT(label, text);
        SET_IF_PRESENT(tooltip, text);
        SpoilValues(element, number, whole);
        use();
        SpoilLook(element, number, whole);
        use();
        element.size = {number, number};
        use();
        element.position = {number, number};
        use();
    }
}

using Elements = PanelTest;

TEST_F(Elements, ResizingStopsAtTwentyUnits)
{
    *Var::uiEditorMode = true;
    auto& checkbox = Add<UICheckbox>();
    checkbox.size = {22, 50};

    // Ten units less would leave a width of 12, so the lower limit of 20 applies.
    driver.Drag(PointOn(checkbox), PointOn(checkbox) - ImVec2(10, 0), kMouseRight);

    EXPECT_THAT(checkbox.size, IsAt(20, 50));
}

TEST_F(Elements, AnElementOnTopOfAPictureIsTheOneThatIsDragged)
{
    *Var::uiEditorMode = true;
    auto& backdrop = Add<UIImage>({40, 40});
    auto& button = Add<UIButton>();

    // The pointer is over both elements here. The button was added later, so it is drawn on top
    // and takes the press; the result is checked while the mouse button is still down.
    driver.MoveMouse(PointOn(button));
    driver.Press();
    driver.MoveMouse(PointOn(button) + ImVec2(40, 0));

    EXPECT_EQ(g_canvasUI.selectedElement, 1);
    EXPECT_THAT(button.position, IsAt(90, 50));
    EXPECT_THAT(backdrop.position, IsAt(40, 40));
}

TEST_F(Elements, ADragInDesignModeMovesAWidgetAndChangesNoValue)
{
    *Var::uiEditorMode = true;
    auto& checkbox = Add<UICheckbox>({50, 50});
    auto& drag = Add<UIDragFloat>({50, 150});
    auto& slider = Add<UISliderFloat>({50, 250});
    *slider.value = 0.5f;
    slider.min = 0.0f;
    slider.max = 1.0f;

    for (UIElement* element : std::initializer_list<UIElement*>{&checkbox, &drag, &slider})
    {
        const ImVec2 from = PointOn(*element);
        driver.Drag(from, from + ImVec2(60, 20));
        EXPECT_EQ(element->position.x, 110) << element->id;
    }
    // The same drag would normally change the drag field and the slider, so unchanged values show
    // that design mode kept the movement for itself.
    EXPECT_FALSE(*checkbox.value);
    EXPECT_EQ(*drag.value, 0.0f);
    EXPECT_EQ(*slider.value, 0.5f);

    driver.ClickAt(PointOn(checkbox));
    EXPECT_TRUE(*checkbox.value) << "a click that stays in place still ticks it";
}

TEST_F(Elements, InDesignModeTheElementDrawnLastUnderThePointerTakesIt)
{
    auto& button = Add<UIButton>();
    button.script = CountingScript("pressed");
    auto& caption = Add<UILabel>();
    caption.text = "Caption";
    auto& bare = Add<UILabel>({50, 200});
    // With no size of its own, this label can be hit only through its text, which the drag from
    // 200 pixels along it relies on.
    bare.size = {};
    bare.text = "A label of no size, taken anywhere along its text";

    driver.ClickAt(PointOn(caption));
    EXPECT_EQ(RunsOf("pressed"), 1) << "outside design mode a click goes through a label";

    *Var::uiEditorMode = true;
    driver.Frame();
    driver.ClickAt(PointOn(caption));
    EXPECT_EQ(g_canvasUI.selectedElement, 1);
    driver.Drag(PointOn(caption), PointOn(caption) + ImVec2(0, 60));
    EXPECT_THAT(caption.position, IsAt(50, 110));
    EXPECT_THAT(button.position, IsAt(50, 50));
    // The caption goes back over the button, so that the right drag again starts on top of both
    // and must resize only the caption.
    caption.position = button.position;
    driver.Drag(PointOn(caption), PointOn(caption) + ImVec2(30, 0), kMouseRight);
    EXPECT_THAT(caption.size, IsAt(230, 40));
    EXPECT_THAT(button.size, IsAt(200, 40));

    driver.Drag(PointOn(bare) + ImVec2(200, 0), PointOn(bare) + ImVec2(200, 40));
    EXPECT_EQ(g_canvasUI.selectedElement, 2);
    EXPECT_THAT(bare.position, IsAt(50, 240));
    // The count still stands at the one run from before design mode, so neither the click nor the
    // drags reached the button beneath.
    EXPECT_EQ(RunsOf("pressed"), 1);
}

// `cell` is a pointer to a member that is itself a shared pointer. The value must arrive in the
// clone in either case; the result tells whether both point to the same object, so that a change
// in one shows in the other.
template <typename Element>
bool CloneShares(auto cell, auto value)
{
    Element source;
    *(source.*cell) = value;
    const auto clone = source.Clone();
    const auto& copied = static_cast<Element&>(*clone).*cell;
    EXPECT_EQ(*copied, value);
    return copied == source.*cell;
}

TEST_F(Elements, OnlyAClonedCheckboxSharesItsValue)
{
    EXPECT_TRUE(CloneShares<UICheckbox>(&UICheckbox::value, true));
    EXPECT_FALSE(CloneShares<UIProgressBar>(&UIProgressBar::value, 0.25f));
    EXPECT_FALSE(CloneShares<UIComboBox>(&UIComboBox::selectedIndex, 2));
    EXPECT_FALSE(CloneShares<UISliderFloat>(&UISliderFloat::value, 0.75f));
    EXPECT_FALSE(CloneShares<UIInputTextArea>(&UIInputTextArea::text, std::string("notes")));
}

TEST_F(Elements, TheScriptPickerPastesOnlyScriptsThatItLists)
{
    WriteTestFile("scripts/tools/cut.lua", "");
    WriteTestFile("scripts/notes.txt", "");
    std::string script = "old.lua";
    driver.SetDrawInWindow([&] { DrawScriptPicker("Script", script); });

    // Nothing copied, a file that exists but is not a Lua script, and a script that does not
    // exist: each must leave the field alone.
    for (const char* unlisted : {"", "notes.txt", "absent.lua"})
    {
        g_canvasUI.copiedScriptReference = unlisted;
        driver.Click("Paste");
        EXPECT_EQ(script, "old.lua");
    }
    // Only the file name counts. Backslashes have to work as separators, the script is found in
    // the subfolder, and the folders are left out of the result.
    g_canvasUI.copiedScriptReference = "..\\scripts\\tools\\cut.lua";
    driver.Click("Paste");
    EXPECT_EQ(script, "cut.lua");
}

} // namespace
