/*
 * Turns Lua layout text into `panels` and back, and compares the text or single fields. Load and
 * LoadElements write a file and read it, while Save writes the current panels and returns the
 * file's text. The sample with all element classes is the shared input for the tests of round
 * trips, clones, awkward texts and extreme numbers. Texture names and loaded textures are global,
 * so the fixture clears them after each test. Later tests cover failed reads and writes, archives
 * and what a loaded button runs.
 */
#include "PanelTest.h"
#include "qTextureBridge.h"
#include "qVirtualFileSystem.h"
#include "support/ArchiveBuilder.h"
#include "support/FileSizeLimit.h"
#include "support/editor/ToastRecorder.h"
#include "ui/qButtonStyleFile.h"
#include "ui/qLayoutFile.h"

#include <cmath>
#include <regex>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{

constexpr const char* kFile = "scripts/ui_panel.lua";
constexpr const char* kTextureList = "scripts/ui_textures.lua";

class LayoutFile : public PanelTest
{
protected:
    // The fixture's own address serves as the texture handle, a non-null value that tests can
    // compare with.
    LayoutFile() { SRV_TEXTURE::loadedTextures["play"] = this; }

    ~LayoutFile() override
    {
        g_uiTextureNames.clear();
        SRV_TEXTURE::loadedTextures.clear();
    }

    // A text that the loader rejects leaves `panels` as they were, so a test that goes on to read
    // them should check the error output first.
    static void Load(const std::string& text)
    {
        WriteTestFile(kFile, text);
        LoadPanelsFromLua(kFile);
    }

    // Puts the entries into one panel with a fixed place and size, which also leaves room to click
    // on them.
    static void LoadElements(const std::string& entries)
    {
        Load("panels = { { position = { 100, 100 }, size = { 500, 400 }, elements = { " + entries + " } } }");
    }

    static std::string Save()
    {
        SavePanelsToLua(kFile);
        return ReadTestFile(kFile);
    }

    // A wrong index or a wrong class throws here, so the test fails at once instead of reading
    // some other element's fields.
    template <typename Element>
    static Element& At(int index)
    {
        return dynamic_cast<Element&>(*panels.at(0).elements.at(index));
    }

    /// Every element class in the writer's own form, with hardly a value at its default.
    const std::string sample = ReadTestFile(SourcePath("Tests/Engine/qEditor/ui/every_element.lua"));
};

TEST_F(LayoutFile, AFileWithEveryElementClassIsSavedAsItWasLoaded)
{
    Load(sample);
    EXPECT_EQ(Save(), sample);
    EXPECT_EQ(output.TakeErr(), "");

    // A key that is tied to the wrong field would come back all the same.
    EXPECT_EQ(At<UIButton>(0).style.hoverColor, 0xFF00FF00);
    EXPECT_EQ(At<UICheckbox>(1).style.accentColor, 0xFFFF0000);
    EXPECT_EQ(At<UILabel>(2).text, "Hello");
    EXPECT_EQ(*At<UIProgressBar>(4).value, 0.25f);
    EXPECT_THAT(*At<UIDragFloat3>(6).value, ElementsAre(1, 0.5, -2));
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold. Had it passed through
    // a float, it would come back as 16777216.
    EXPECT_EQ(At<UISliderInt>(7).max, 16777217);
    EXPECT_EQ(At<UIComboBox>(9).items[1].script, "b.lua");

    // Without panels the file still defines the table, so it can be loaded again.
    panels.clear();
    EXPECT_EQ(Save(), "panels = {\n}\n");
}

TEST_F(LayoutFile, AClonedElementOfEveryClassIsSavedAsItsSourceWas)
{
    Load(sample);
    for (std::unique_ptr<UIElement>& element : panels.at(0).elements)
    {
        // The source is marked as selected so that the next check proves that a clone drops the
        // mark.
        element->selected = true;
        std::unique_ptr<UIElement> clone = element->Clone();
        EXPECT_FALSE(clone->selected);
        EXPECT_EQ(typeid(*clone), typeid(*element));

        // A button's or a checkbox's clone is a newcomer that scripts do not know by name and that waits for a
        // selection; every other field comes along.
        if (dynamic_cast<UIButton*>(clone.get()) || dynamic_cast<UICheckbox*>(clone.get()))
        {
            EXPECT_EQ(clone->name, "") << element->id;
            EXPECT_TRUE(clone->safeMode) << element->id;
            // With these two fields put back, the comparison of the saved text covers all the
            // others, and a field that Clone forgets shows up as a difference.
            clone->name = element->name;
            clone->safeMode = element->safeMode;
        }
        element = std::move(clone);
    }
    EXPECT_EQ(Save(), sample);
}

TEST_F(LayoutFile, AwkwardTextsSurviveInEveryKey)
{
    using namespace std::string_literals;
    // The texts mix quotes, line breaks, backslashes and closing brackets, which could end a Lua
    // string too early. The s suffix keeps the full length of the text with a NUL in it: \000 is
    // the NUL and the 1 after it is an ordinary character.
    for (const std::string& text : {"say \"hi\""s, "C:\\new\\"s, "a\nb\r\nc"s, "\n\"a"s, "\"a\r"s, "\"]] x"s, "\"a]"s,
                                    "[[\"\n"s, "100%s"s, "Привіт"s, "nul\0001"s, "end,\n"s})
    {
        SCOPED_TRACE(text);
        Load(sample);
        panels[0].id = panels[0].name = text;
        for (const auto& element : panels[0].elements)
            element->id = element->name = text;
        UIButton& button = At<UIButton>(0);
        button.label = button.script = button.tooltip = text;
        At<UILabel>(2).text = At<UIDragFloat3>(6).stateKey = *At<UIInputTextArea>(11).text = text;
        At<UIComboBox>(9).items[0] = {text, text};

        const std::string saved = Save();
        // The panels are cleared first, so the checks cannot pass on what was already in memory if
        // the load fails.
        panels.clear();
        LoadPanelsFromLua(kFile);

        ASSERT_EQ(output.TakeErr(), "");
        for (const auto& element : panels[0].elements)
            EXPECT_EQ(element->name, text);
        EXPECT_EQ(*At<UIInputTextArea>(11).text, text);
        EXPECT_EQ(At<UIComboBox>(9).items[0].script, text);
        // Saving once more and comparing also covers the keys that are not checked one by one
        // above.
        EXPECT_EQ(Save(), saved);
    }
}

TEST_F(LayoutFile, RareKeysAreWrittenOnlyWhenNeeded)
{
    LoadElements(
        "{ type = 'SliderInt' }, { type = 'DragFloat', min = 3 }, { type = 'label' }, { type = 'scene_objects' }");
    const std::string saved = Save();
    // The neighbouring lines are part of the match: nothing stands between the slider's value and
    // its name, while the changed min of the drag field appears ahead of its speed.
    EXPECT_THAT(saved, HasSubstr("value = \"0\",\n                name = \"name\""));
    EXPECT_THAT(saved, HasSubstr("min = \"3\",\n                speed = 0.1,\n                name = \"name\",\n"));
    EXPECT_THAT(saved, HasSubstr("type = \"scene_objects\",\n                safeMode = true\n"));
    EXPECT_THAT(saved, testing::Not(HasSubstr("padding = {")));
}

TEST_F(LayoutFile, NumbersKeepSixDigitsAndThoseThatAreNotFiniteDoNotCostTheFile)
{
    panels[0].position = {1234.5678f, 1e6f};
    // Lua has no literal for infinity or NaN, so the writer needs another form for them that the
    // loader can still read.
    panels[0].size = {-INFINITY, -NAN};
    // A null element must not stop the save either.
    panels[0].elements.emplace_back();
    EXPECT_THAT(Save(), HasSubstr("position = { 1234.57, 1e+06 },"));

    panels.clear();
    LoadPanelsFromLua(kFile);
    EXPECT_EQ(panels.at(0).size.x, -INFINITY);
    EXPECT_TRUE(std::isnan(panels[0].size.y));
}

TEST_F(LayoutFile, WhatIsAbsentOrMalformedHasItsDefault)
{
    // Of the ten entries in the first panel, the 5, the nil, the empty table and "Button" with its
    // capital letter are dropped, which leaves six; the hole made by nil does not end the list.
    // "junk" is dropped as well, so four entries give three panels.
    Load(R"(panels = {
        { gridScale = "2", visible = 0, style = { alpha = 0.5 }, elements = {
            { type = "button", label = 7 }, 5, nil, { type = "Button" }, {},
            { type = "checkbox", style = "x" },
            { type = "SliderInt", min = " 7px", max = "10.9", style = {} },
            { type = "SliderInt", min = "x", max = "1e20", value = -1.5 },
            { type = "DragFloat", speed = "0.5", max = "1e99" },
            { type = "DragFloat3", value = "1,x, 3,4" } } },
        "junk", { elements = { { type = "label" } } }, { id = "Panel", elements = 3 } })");

    ASSERT_EQ(panels.size(), 3);
    const UIPanel& panel = panels[0];
    EXPECT_EQ(std::tuple(panel.id, panel.name, panel.gridScale, panel.visible),
              std::tuple("Panel", "Unnamed", 1, true));
    // Defaults depend on whether a style table is there at all. The first panel has one without a
    // rounding and gets 0, while the second has none and gets 4.
    EXPECT_EQ(std::tuple(panel.style.bgColor, panel.style.rounding), std::tuple(0xFF000000, 0));
    EXPECT_EQ(std::tuple(panels[1].id, panels[1].style.rounding), std::tuple("Panel##1", 4));
    EXPECT_EQ(panels[1].elements.at(0)->id, "Element##1");
    // An id that is given is kept as it stands, even though the first panel was already given
    // "Panel" as its default.
    EXPECT_EQ(panels[2].id, "Panel");

    ASSERT_EQ(panel.elements.size(), 6);
    const UIButtonStyle& style = At<UIButton>(0).style;
    EXPECT_EQ(At<UIButton>(0).label, "Button");
    EXPECT_EQ(
        std::tuple(style.activeColor, style.padding.x, style.cornerRounding, style.animSpeed, style.borderEnabled),
        std::tuple(0xFF64C864, 4, 0, 10, false));
    // A style that is not a table counts as absent, so the rounding is 4 here as well.
    EXPECT_EQ(std::tuple(At<UICheckbox>(1).id, At<UICheckbox>(1).style.rounding), std::tuple("Element", 4));

    const auto range = [](const auto& widget) { return std::tuple(widget.min, widget.max, *widget.value); };
    // Leading blanks and trailing text are ignored, so " 7px" is 7 and "10.9" is 10. The value is
    // absent and takes the min.
    EXPECT_EQ(range(At<UISliderInt>(2)), std::tuple(7, 10, 7));
    EXPECT_EQ(At<UISliderInt>(2).grabColor, 0xFF000000);
    // A given value is cut to a whole number, -1.5 to -1, and is not forced into the range of 0 to
    // 1.
    EXPECT_EQ(range(At<UISliderInt>(3)), std::tuple(0, 1, -1));
    // The speed may be a number in quotes, unlike gridScale above. A max of 1e99 does not fit a
    // float and gives way to the default of 1.
    EXPECT_EQ(std::tuple(At<UIDragFloat>(4).speed, At<UIDragFloat>(4).max), std::tuple(0.5f, 1));
    // The part that cannot be read becomes 0 and the fourth number is ignored.
    EXPECT_THAT(*At<UIDragFloat3>(5).value, ElementsAre(1, 0, 3));
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(LayoutFile, AComboBoxsItemsAreFittedToItsCount)
{
    LoadElements(R"({ type = "ComboBox", optionsCount = 3, selectedIndex = 1.5, items = { { label = "A" }, 4, {} } },
                    { type = "ComboBox", items = { {} } }, { type = "ComboBox", label = "L" })");
    const auto labelled = [](const char* label) { return testing::Field(&ComboOption::label, label); };

    // The list is as long as optionsCount, whatever the entries hold: 3 gives three items, and in
    // the second box a missing count drops the one item given.
    EXPECT_THAT(At<UIComboBox>(0).items, ElementsAre(labelled("A"), labelled("Item"), labelled("New Option")));
    // The index is rounded, 1.5 to 2, whereas a slider's value is cut.
    EXPECT_EQ(*At<UIComboBox>(0).selectedIndex, 2);
    EXPECT_TRUE(At<UIComboBox>(1).items.empty());
    EXPECT_EQ(At<UIComboBox>(2).name, "L");
    EXPECT_THAT(Save(), HasSubstr("optionsCount = 3,"));
}

TEST_F(LayoutFile, TexturesAreKnownByTheirStems)
{
    LoadElements(R"({ type = "button", style = { useTexture = true, texture = "icons/play.png" } },
                    { type = "button", style = { useTexture = true, texture = "icons/q\"t.png" } },
                    { type = "Image", imagePaths = { "", "textures\\play.png", true, 7 }, currentIndex = 0 },
                    { type = "checkbox" })");

    // The folder and the extension are removed, so "icons/play.png" finds the texture that was
    // registered as "play".
    EXPECT_EQ(At<UIButton>(0).style.textureHandle, this);
    EXPECT_EQ(At<UIButton>(0).style.texture, "play");
    // A texture that is not found keeps the path as it was written, while the message names only
    // the stem.
    EXPECT_EQ(At<UIButton>(1).style.texture, "icons/q\"t.png");
    EXPECT_THAT(output.TakeErr(), HasSubstr("Texture not found in loadedTextures: q\"t"));
    // The empty path and the boolean are skipped, and the number 7 is taken as text.
    EXPECT_THAT(At<UIImage>(2).imagePaths, ElementsAre("play", "7"));
    EXPECT_EQ(At<UIImage>(2).currentTexture, this);

    Save();
    LoadElements("{ type = 'button', style = { texture = 'later' } }");
    Save();
    // Names add up over loads: the second layout mentions only "later", yet the names from the
    // first one are still listed.
    EXPECT_EQ(ReadTestFile(kTextureList), "return {\n    \"\",\n    \"later\",\n    \"play\",\n    \"q\\\"t\",\n}\n");
}

TEST_F(LayoutFile, ABrokenFileIsReportedAndNeverAnsweredWithAnEarlierOne)
{
    Load("panels = { { name = 'Earlier' } }");
    // The name in memory now differs from the one in the file. If a failed load fell back on a
    // `panels` table left in Lua by the earlier file, "Earlier" would come back.
    panels[0].name = "Edited";

    for (const auto& [text, message] : {std::pair{"panels = {", "Lua load error: "},
                                        {"panels = {} Missing()", "Lua load error: "},
                                        {"other = {}", "[Lua] 'panels' table not found!\n"},
                                        {"panels = 'text'", "[Lua] 'panels' table not found!\n"}})
    {
        // The second text does set `panels` but fails when run, and even then nothing is taken
        // from it.
        Load(text);
        EXPECT_THAT(output.TakeErr(), StartsWith(message)) << text;
        EXPECT_EQ(panels.at(0).name, "Edited") << text;
    }
    LoadPanelsFromLua("missing.lua");
    EXPECT_THAT(output.TakeErr(), StartsWith("Lua load error: "));
}

TEST_F(LayoutFile, AnArchiveIsAskedBeforeTheDisk)
{
    WriteTestFile("packed.lua", "panels = { { name = 'Disk' } }");
    g_VFS.Mount(ArchiveBuilder().Add("packed.lua", "panels = { { name = 'Archive' } }").Write("ui.qdata"));
    LoadPanelsFromLua("packed.lua");
    EXPECT_EQ(panels.at(0).name, "Archive");
}

TEST_F(LayoutFile, TheWindowIsToldWhereTheLayoutWasSavedOrWhyItWasNot)
{
    ToastRecorder toasts;
    Add<UIButton>();
    Save();
    EXPECT_THAT(toasts.texts, ElementsAre("Saved " + (std::filesystem::current_path().parent_path() / kFile).string()));

    // Neither binds the superuser less than anyone else.
    std::filesystem::permissions(kFile, std::filesystem::perms::owner_read);
    SavePanelsToLua(kFile);
    // Write access returns before the next case, which needs the file to open so that the writing
    // itself can fail.
    std::filesystem::permissions(kFile, std::filesystem::perms::owner_all);
    {
        // Sixteen bytes are too few for a layout with one button. The limit ends with this block,
        // so that it does not affect what follows.
        const FileSizeLimit fullDisk(16);
        SavePanelsToLua(kFile);
    }
    EXPECT_THAT(toasts.texts, ElementsAre(StartsWith("Saved "), "Cannot save ui_panel.lua: Permission denied",
                                          "Cannot save ui_panel.lua: File too large"));
    // Only the failed opening is also reported on the error stream; the failed write shows up in
    // the window alone.
    EXPECT_EQ(output.TakeErr(), "Cannot open file for writing: scripts/ui_panel.lua\n");
}

TEST_F(LayoutFile, AFailedWriteOfEitherFileIsReported)
{
    Add<UIButton>();
    SavePanelsToLua("nowhere/layout.lua");
    EXPECT_EQ(output.TakeErr(), "Cannot open file for writing: nowhere/layout.lua\n");

    // A directory in the place of the texture list makes opening it fail. The layout must be saved
    // regardless, as the check on the text shows.
    std::filesystem::create_directory(kTextureList);
    EXPECT_THAT(Save(), HasSubstr("type = \"button\""));
    EXPECT_EQ(output.TakeErr(), "Cannot open file for writing: ../scripts/ui_textures.lua\n");
}

TEST_F(LayoutFile, ALoadedButtonRunsItsGraphThroughToANativeFunctionOnlyOutsideDesignMode)
{
    // The graph links the entry node to one node for a native function, so a run shows up as a
    // change in the wireframe flag.
    WriteTestFile("scripts/flip.lua", R"(
        function BuildGraph(ctx)
            ctx:CreateLink(ctx:CreateEntryNode(ImVec2(0, 0)), "exec",
                           ctx:CreateNodeFromAutoFunction("TogglWireframe", ImVec2(300, 0)), "exec")
        end)");
    // The first script is a file that holds a graph. The second has no extension and is called as
    // a Lua function by that name.
    LoadElements(R"(
        { type = "button", label = "Go", script = "flip.lua", safeMode = false, position = { 50, 50 }, size = { 90, 30 } },
        { type = "button", label = "Fail", script = "panels", position = { 50, 150 }, size = { 90, 30 } })");
    *Var::wireframe = false;

    *Var::uiEditorMode = true;
    driver.Click("Go");
    EXPECT_FALSE(*Var::wireframe);
    // `panels` is the table that the layout itself defined, so calling it fails. The error shows
    // that such a call is made in design mode too, whereas the graph above stayed idle.
    driver.Click("Fail");
    EXPECT_THAT(output.TakeErr(), HasSubstr("[Lua] Script error in panels(): attempt to call"));

    *Var::uiEditorMode = false;
    driver.Click("Go");
    EXPECT_TRUE(*Var::wireframe);
}

// Dear ImGui's assertions are on, so a value that it cannot take ends this test.
TEST_F(LayoutFile, AnyNumberInAnyKeyCanBeDrawnAndInspected)
{
    SRV_TEXTURE::loadedTextures["first"] = this;
    *Var::showCanvasGrid = true;
    // One callback serves both modes: it reads the flag in each frame, so the loops below only
    // have to set it.
    driver.SetDraw([this] {
        if (*Var::uiEditorMode)
            CanvasUI::DrawEditor(scale, origin);
        CanvasUI::DrawAllPanels(scale, origin);
    });

    // The second pattern spares positions and sizes, which keeps the widgets in sight.
    const std::regex everyNumber(R"(()(-?\b\d[\d.]*))");
    // Both patterns keep the number in group 2 and what must survive in group 1, which is empty in
    // the first. This one wants an equals sign right before the number, so numbers in braces such
    // as { 50, 50 } are left alone.
    const std::regex loneNumbers(R"((= "?)(-?\d[\d.]*))");
    for (const std::regex& numbers : {everyNumber, loneNumbers})
        for (const std::string value : {"0", "-1", "1e-30", "2147483647", "-2147483648", "3e38", "1/0", "-1/0", "0/0"})
        {
            // The group is written $01 with two digits because a value such as "0" follows
            // directly; "$1" and "0" together would be read as group 10.
            Load(std::regex_replace(sample, numbers, "$01" + value));
            // Stops at a text that did not load, since the loop below would otherwise go through
            // panels that do not belong to it.
            ASSERT_EQ(output.TakeErr(), "") << value;
            g_canvasUI.selectedPanel = 0;
            // Starting at -1 brings up the panel's own settings before those of each element.
            // std::ssize is signed; compared with an unsigned size, -1 would turn into a huge
            // number and the loop would never run.
            for (int element = -1; element < std::ssize(panels[0].elements); ++element)
                for (const bool designing : {true, false})
                {
                    *Var::uiEditorMode = designing;
                    g_canvasUI.selectedElement = element;
                    driver.Frame();
                }
        }
}

} // namespace
