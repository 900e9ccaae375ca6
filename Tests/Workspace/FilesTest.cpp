/*
 * Checks that the files shipped with the workspace agree with one another: the scripts its
 * controls name, the Ukrainian labels, the file and element names, and a sample graph with its
 * exported script. Two helpers gather scripts and texts from the loaded layout into sets, so
 * duplicates collapse and each entry is checked once per pass. The tests then run the scripts,
 * look up the texts or compare the files.
 */
#include "WorkspaceTest.h"
#include "commands/qElementCommands.h"
#include "commands/qTutorial.h"
#include "graph/editor/qGraphDocument.h"
#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "graph/qScriptRunner.h"

#include <set>

namespace
{

using testing::HasSubstr;

struct WorkspaceFiles : DefaultWorkspace
{
    // A combo box holds one script per option and not one of its own. Empty names are not filtered
    // out.
    static std::set<std::string> ScriptsOfTheLayout()
    {
        std::set<std::string> scripts;
        for (const auto* button : All<UIButton>())
            scripts.insert(button->script);
        for (const auto* slider : All<UISliderInt>())
            scripts.insert(slider->script);
        for (const auto* fields : All<UIDragFloat3>())
            scripts.insert(fields->script);
        for (const auto* box : All<UIComboBox>())
            for (const ComboOption& option : box->items)
                scripts.insert(option.script);
        return scripts;
    }

    static std::set<std::string> ShownTexts()
    {
        std::set<std::string> texts;
        for (const UIPanel& panel : panels)
            if (!panel.noTitleBar)
                texts.insert(panel.name);
        for (const auto* button : All<UIButton>())
            texts.insert({button->label, button->tooltip});
        for (const auto* label : All<UILabel>())
            texts.insert(label->text);
        for (const auto* slider : All<UISliderInt>())
            texts.insert(slider->label);
        for (const auto* fields : All<UIDragFloat3>())
            texts.insert(fields->label);
        // A single space as the title marks the step after the last one and ends the loop.
        for (int step = 1; ShowTutorialStep(step) != " "; ++step)
            texts.insert({ShowTutorialStep(step), ShowTutorialStepText(step)});

        // Drops texts made up of digits only, and empty ones too, since npos comes back for both.
        // "12" goes, "1/6" stays.
        std::erase_if(texts, [](const std::string& text) { return text.find_first_not_of("0123456789") == text.npos; });
        return texts;
    }
};

TEST_F(WorkspaceFiles, EveryControlHasAScriptThatRunsCleanlyWithAndWithoutASelection)
{
    std::set<std::string> scripts = ScriptsOfTheLayout();
    // Guards against a layout that failed to load, with which the loops below would pass without
    // checking anything.
    ASSERT_GT(scripts.size(), 30u);
    // erase returns the number removed, so this also fails if no control uses that script any
    // more.
    ASSERT_TRUE(scripts.erase("update_download.lua")); // With no update on offer it has to report a failure.

    // The pass without a selection has to come first, because SelectCube is not undone between
    // scripts.
    for (const bool withSelection : {false, true})
    {
        for (const std::string& script : scripts)
        {
            SCOPED_TRACE(script);
            if (withSelection)
                SelectCube();
            RunLuaScript(script, "test", false);
            EXPECT_THAT(g_graphRuntime.runningScripts,
                        testing::Contains(testing::Pointee(testing::Field(&NodeGraphExecutor::name, script))));

            *Var::loadModel = *Var::saveModel = *Var::uiEditorMode = false; // The first two would open dialogs.
            driver.Frames(2);
            EXPECT_EQ(output.TakeErr(), "");
        }
    }
}

TEST_F(WorkspaceFiles, EveryShownTextHasAUkrainianLabel)
{
    const std::set<std::string> texts = ShownTexts();
    ASSERT_GT(texts.size(), 60u);

    LoadLabelTranslations("ua");
    for (const std::string& text : texts)
        EXPECT_TRUE(g_labelTranslations.contains(text)) << text;
}

// Scripts and elements are found by their bare names, and the first match wins.
TEST_F(WorkspaceFiles, NoTwoScriptsOrElementsShareAName)
{
    // One set serves both loops, so an element may not share a name with a script file either.
    // Files are compared without their folder: the same file name in two subfolders is a clash.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("scripts"))
        EXPECT_TRUE(entry.is_directory() || names.insert(entry.path().filename()).second) << entry.path();
    for (const auto* element : All<UIElement>())
        EXPECT_TRUE(names.insert(element->name).second) << element->name;
    EXPECT_EQ(All<UIComboBox>().size(), 1u);
}

TEST_F(WorkspaceFiles, TheSampleScriptIsTheExportOfItsGraphAndRuns)
{
    const std::string script = "scripts/graphs/script/hello.lua";
    const std::string shipped = ReadTestFile(script);
    // The shipped text was read beforehand. With the file gone, the comparison can only succeed if
    // saving writes it anew.
    std::filesystem::remove(script);
    OpenGraphFile("scripts/graphs/hello.graph.lua");
    ASSERT_TRUE(SaveGraphUnderScriptName(g_editorGraph));
    EXPECT_EQ(ReadTestFile(script), shipped);

    RunLuaScript("hello.lua", "test", false);
    EXPECT_TRUE(*Var::wireframe);
    // The script's greeting arrives on the error stream, so this test looks for it there and does
    // not expect silence.
    EXPECT_THAT(output.TakeErr(), HasSubstr("Hello from a graph!"));
}

} // namespace
