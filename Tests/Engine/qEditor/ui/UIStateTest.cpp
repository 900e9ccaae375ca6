/*
 * Sends element values to the state file and back, and checks what is marked, merged, ignored or
 * reported on the way. The labels set here serve as keys in the Lua table, and g_uiStateDirty
 * holds the keys whose values have changed. A save merges the marked values into what the file
 * already holds and then has nothing left to write, while a failed write keeps the marks. The
 * language tests use the same path, since choosing an option of a combo box can also switch the
 * label translations.
 */
#include "PanelTest.h"
#include "commands/qEditorCommands.h"
#include "console/qConsoleLine.h"
#include "support/FileSizeLimit.h"
#include "support/editor/ToastRecorder.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace
{

constexpr const char* kFile = "ui_state.lua";

class UIState : public PanelTest
{
protected:
    UIState()
    {
        // The quotes, the backslash and the line break in the slider's label make its key depend
        // on escaping in both directions.
        drag.label = "Position";
        slider.label = "Say \"a\\b\"\n";
        combo.label = "Mode";
    }

    static void Load(const std::string& text)
    {
        WriteTestFile(kFile, text);
        LoadState();
    }

    UIDragFloat3& drag = Add<UIDragFloat3>();
    UISliderFloat& slider = Add<UISliderFloat>();
    UIComboBox& combo = Add<UIComboBox>();
};

TEST_F(UIState, ChangedValuesAreMergedIntoTheFileAndComeBack)
{
    // Gone belongs to no element and is still kept, with 0 in place of its 'x'. The string Text
    // and the two-number Short are dropped.
    WriteTestFile(kFile, "ui_state = { Gone = { 1, 'x', 3 }, Mode = 1, Text = 'dropped', Short = { 1, 2 } }");
    Add<UISliderFloat>().label = "Untouched";
    Add<UISliderInt>().label = "Count";
    *drag.value = {1, 2.5, -3};
    *slider.value = 1234.5678f;
    *combo.selectedIndex = 2;
    g_uiStateDirty = {drag.label, slider.label, combo.label, "Count"};

    SaveUIState();
    EXPECT_EQ(ReadTestFile(kFile), R"(ui_state = {
    ["Gone"] = { 1, 0, 3 },
    ["Position"] = { 1, 2.5, -3 },
    ["Mode"] = 1,
    ["Say \"a\\b\"\n"] = 1234.57,
    ["Mode"] = 2,
}
)");

    *drag.value = {};
    *slider.value = 0;
    *combo.selectedIndex = 0;
    LoadState();
    EXPECT_THAT(*drag.value, ElementsAre(1, 2.5, -3));
    // Six significant digits are written, so 1234.5678 comes back as 1234.57.
    EXPECT_EQ(*slider.value, 1234.57f);
    EXPECT_EQ(*combo.selectedIndex, 2);

    // With the file gone, a save that writes although nothing is marked would show itself by
    // creating it again.
    std::filesystem::remove(kFile);
    SaveUIState();
    EXPECT_FALSE(std::filesystem::exists(kFile)) << "nothing has changed since";
}

TEST_F(UIState, AValueOfAnotherShapeIsIgnored)
{
    *drag.value = {7, 8, 9};
    *combo.selectedIndex = 2;
    // Nothing is reset between the loads, so a wrongly accepted entry would still show in the
    // checks at the end.
    for (const std::string entries : {"Position = 1, Mode = 3", "Position = { 1, 2 }, Mode = -1", "Mode = '1'"})
        Load("ui_state = { " + entries + " }");
    // Inside a triple only the component that is no number is skipped: 1 and 3 replace 7 and 9,
    // and the 8 stays.
    Load("ui_state = { Position = { 1, 'x', 3 } }");

    EXPECT_THAT(*drag.value, ElementsAre(1, 8, 3));
    EXPECT_EQ(*combo.selectedIndex, 2);
    EXPECT_EQ(output.TakeErr(), "");
}

TEST_F(UIState, TheFirstTwoOptionsOfAComboBoxChooseTheLanguage)
{
    WriteTestFile("scripts/localization/ui_labels_eng.lua", "return { yes = 'Yes' }");
    WriteTestFile("scripts/localization/ui_labels_ua.lua", "return { yes = 'Так' }");
    // The order matters: index 2 first shows the bare key, as no language is loaded yet, and at
    // the end leaves English in place. 0.5 counts as the second option and is not cut down to 0.
    for (const auto& [index, shown] : {std::pair{"2", "yes"}, {"0.5", "Так"}, {"0", "Yes"}, {"2", "Yes"}})
    {
        Load(std::string("ui_state = { Mode = ") + index + " }");
        EXPECT_EQ(tr_label("yes"), shown) << index;
    }
}

TEST_F(UIState, TheLanguageBoxShowsTheLanguageSetFromTheConsoleOrAScript)
{
    UIComboBox& box = Add<UIComboBox>();
    box.id = "language";
    box.label = "##language";
    box.items = {{"English", ""}, {"Українська", ""}};
    for (const auto& [line, shown] : {std::pair{"ChangeLanguage ua", 1}, {"ChangeLanguage eng", 0}})
    {
        ExecuteConsoleLine(line);
        EXPECT_EQ(*box.selectedIndex, shown) << line;
    }
    ChangeLanguage("de");
    // A language without an option leaves the box with no choice, and the other combo box does not
    // follow.
    EXPECT_EQ(*box.selectedIndex, -1);
    EXPECT_EQ(*combo.selectedIndex, 0);
    EXPECT_THAT(g_uiStateDirty, ElementsAre("##language"));
}

TEST_F(UIState, ABrokenFileIsNeverAnsweredWithAnEarlierOne)
{
    for (const auto& [text, message] : {std::pair{"ui_state = {", "[LoadUIState] Lua load error: "},
                                        {"ui_state = { Mode = 1 } Missing()", "[LoadUIState] Lua load error: "},
                                        {"", "[LoadUIState] 'ui_state' not found!\n"},
                                        {"ui_state = 5", "[LoadUIState] 'ui_state' not found!\n"}})
    {
        SCOPED_TRACE(text);
        // Leaves a good ui_state behind in Lua, so that a failed load which falls back on it would
        // set the box to 2.
        Load("ui_state = { Mode = 2 }");
        *combo.selectedIndex = 0;
        Load(text);
        EXPECT_THAT(output.TakeErr(), StartsWith(message));
        EXPECT_EQ(*combo.selectedIndex, 0);

        // No element has this key, so the file must end up empty: neither the earlier Mode = 2 nor
        // the half-run Mode = 1 may be merged in.
        g_uiStateDirty = {"Other"};
        SaveUIState();
        EXPECT_EQ(ReadTestFile(kFile), "ui_state = {\n}\n");
    }
}

TEST_F(UIState, AFailedWriteKeepsTheChangesForTheNextOne)
{
    const ToastRecorder toasts;
    g_uiStateDirty = {"Mode"};
    Flush("nowhere/state.lua");
    EXPECT_EQ(output.TakeErr(), "[Flush] Cannot open file: nowhere/state.lua\n");
    EXPECT_THAT(g_uiStateDirty, ElementsAre("Mode"));
    {
        // Here the file can be opened and the write itself fails, unlike the missing folder above.
        // The block ends the limit before the checks.
        const FileSizeLimit fullDisk(4);
        Flush("state.lua");
    }
    EXPECT_THAT(toasts.texts, ElementsAre("Cannot save state.lua: No such file or directory",
                                          "Cannot save state.lua: File too large"));
    EXPECT_THAT(g_uiStateDirty, ElementsAre("Mode"));
}

} // namespace
