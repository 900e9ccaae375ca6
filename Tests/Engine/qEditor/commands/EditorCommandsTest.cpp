/*
 * Calls editor commands directly and checks what they return, print and leave behind. Selection,
 * tutorial position and language are shared state that one call hands to the next, so the order of
 * calls within a test is part of what it checks. Tutorial and label scripts are written to disk
 * first and take effect through a later command. The project tests write to ../projects, relative
 * to the working directory.
 */
#include "commands/qEditorCommands.h"
#include "commands/qProjectFile.h"
#include "commands/qSceneCommands.h"
#include "commands/qTutorial.h"
#include "commands/qValueCommands.h"
#include "qMaterialManager.h"
#include "qSelectionManager.h"
#include "support/editor/EditorTest.h"
#include "support/ui/TestMeshes.h"
#include "ui/qLabels.h"

#include <climits>

namespace
{

using testing::HasSubstr;
using EditorCommandsTest = EditorTest;

TEST_F(EditorCommandsTest, CountsAndMaterialsFollowTheSelection)
{
    // Materials are numbered in the order of adding, so clay is 0 and gold is 1 in the pairs
    // below.
    for (const char* name : {"clay", "gold"})
    {
        M_Material material;
        material.name = name;
        materialManager.addMaterial(material);
    }
    ModelObject& selected = AddCube();
    const ModelObject& other = AddCube();
    const auto worn = [&] { return std::pair(selected.materialIndex, other.materialIndex); };
    const auto counts = [] { return std::tuple(GetPolygonCount(), GetVertexCount(), GetIndexCount()); };

    SetMaterialByName("gold");
    // Without a selection there is nothing to paint, and both cubes keep their initial -1.
    EXPECT_EQ(worn(), std::pair(-1, -1));
    EXPECT_EQ(counts(), std::tuple(0, 0, 0));

    g_SelectionManager.Select(&selected);
    // Only the selected cube counts: six faces of 2 triangles, 4 vertices and 6 indices each.
    EXPECT_EQ(counts(), std::tuple(12, 24, 36));
    SetMaterialByName("gold");
    SetMaterialForAllExceptSelected("clay");
    // Unknown names follow the valid calls, so the pair (1, 0) also shows that they changed
    // nothing.
    SetMaterialByName("unknown");
    SetMaterialForAllObjectsByName("unknown");
    EXPECT_EQ(worn(), std::pair(1, 0));
    SetMaterialForAllObjectsByName("clay");
    EXPECT_EQ(worn(), std::pair(0, 0));
}

TEST_F(EditorCommandsTest, ValuesAreFormattedAndPrinted)
{
    EXPECT_EQ(FloatToString(3.14159f, 2), "3.14");
    // Extreme precisions still give a usable text: six decimals for INT_MIN and 64 for INT_MAX.
    EXPECT_EQ(FloatToString(1.5f, INT_MIN), "1.500000");
    EXPECT_EQ(FloatToString(1.5f, INT_MAX), "1.5" + std::string(63, '0'));
    // 1 - 0.125 * 4 gives 0.5, while 1 - 0.5 * 4 would be -1 and stops at 0.
    EXPECT_EQ(FadeOut(1, 0.125f, 4), 0.5f);
    EXPECT_EQ(FadeOut(1, 0.5f, 4), 0);

    output.TakeOut();
    // One argument is printed per call, the first from the left that is not empty, false or zero:
    // the text, then true, then 1.5, then 7.
    PrintAny("text", true, 1.5f, 7);
    PrintAny("", true, 1.5f, 7);
    PrintAny("", false, 1.5f, 7);
    PrintAny("", false, 0, 7);
    EXPECT_EQ(output.TakeOut(), "[Print] text\n[Print] true\n[Print] 1.5\n[Print] 7\n");
    EXPECT_EQ(output.TakeErr(), "STRING: text\n");
}

TEST_F(EditorCommandsTest, TheTutorialMovesOnlyToStepsThatExist)
{
    const auto position = [] { return std::pair(GetCurrentTutorialStep(), *Var::tutorialText); };
    // The third step holds a number where a text belongs, so it is in the table but cannot be
    // shown.
    WriteTestFile("scripts/ui_modeler/tutorial/tutorial.lua", "return {{text = 'one'}, {text = 'two'}, {text = 3}}");
    WriteTestFile("scripts/ui_modeler/tutorial/tutorial_text.lua", "return {{text = 'more'}, {icon = 'mouse'}}");
    // The files are on disk but not loaded yet, and a step without text answers with one space.
    EXPECT_EQ(ShowTutorialStep(1), " ");
    EXPECT_EQ(GetCurrentTutorialIcon(), " ");

    ReloadLuaConfigs();
    EXPECT_EQ(ShowTutorialStep(2), "two");
    for (const int index : {0, 3, 4})
        EXPECT_EQ(ShowTutorialStep(index) + ShowTutorialStepText(index), "  ");
    // The refused indices moved nothing: step and text both still stand where step 2 put them.
    EXPECT_EQ(position(), std::pair(2, 2));

    EXPECT_EQ(ShowTutorialStepText(1), "more");
    EXPECT_EQ(position(), std::pair(2, 1));
    // The icon follows the step, 2, and not the text, 1: "mouse" is in the second entry.
    EXPECT_EQ(GetCurrentTutorialIcon(), "mouse");

    ResetTutorial();
    EXPECT_EQ(position(), std::pair(1, 1));
}

TEST_F(EditorCommandsTest, ALanguageCodeCannotLeadOutOfItsFolder)
{
    WriteTestFile("scripts/localization/ui_labels_de.lua", "return {Open = 'Öffnen'}");
    // The code goes between "ui_labels_" and ".lua", so "/../../other" would spell exactly this
    // path.
    WriteTestFile("scripts/localization/ui_labels_/../../other.lua", "return {Open = 'escaped'}");
    ChangeLanguage("de");
    ChangeLanguage("/../../other");
    EXPECT_EQ(tr_label("Open"), "Öffnen");
    EXPECT_THAT(output.TakeOut(), HasSubstr("Language changed to: de"));
}

TEST_F(EditorCommandsTest, AProjectFileIsReplacedAndReadsBackUnchanged)
{
    const std::string path = "../projects/Boat/hull.qProj";
    ASSERT_TRUE(CreateProjectFile("Boat", "hull", "first", "a.stl,b.stl"));
    EXPECT_EQ(ReadTestFile(path), "project_name = \"Boat\"\nfilename = \"hull\"\ndescription = \"first\"\n"
                                  "model_paths = \"a.stl,b.stl\"\n");
    EXPECT_THAT(output.TakeOut(), HasSubstr("[CreateProjectFile] Lua file created: \"" + path + "\"\n"));

    // Written raw, the quote and line break would end the Lua string and set a second global, and
    // the final backslash would swallow the closing quote.
    const std::string description = "\"\ninjected = true --\\";
    ASSERT_TRUE(CreateProjectFile("Boat", "hull", description, ""));
    lua::State state;
    ASSERT_TRUE(state.RunFile(path));
    EXPECT_EQ(state.Global("description").AsString(), description);
    EXPECT_TRUE(state.Global("injected").IsNil());
}

TEST_F(EditorCommandsTest, AProjectThatCannotBeWrittenWhereItBelongsIsRefused)
{
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero, so the last name has three characters and differs from
    // "..".
    for (const std::string& name : {""s, ".."s, "../x"s, "a\\b"s, "..\0"s})
    {
        EXPECT_FALSE(CreateProjectFile(name, "file", "", "")) << name;
        EXPECT_FALSE(CreateProjectFile("project", name, "", "")) << name;
        EXPECT_THAT(output.TakeErr(), HasSubstr("Invalid name"));
    }
    // Names are refused before any directory is made.
    EXPECT_FALSE(std::filesystem::exists("../projects"));

    WriteTestFile("../projects", "a file in the way");
    EXPECT_FALSE(CreateProjectFile("p", "f", "", ""));
    EXPECT_EQ(output.TakeErr(), "[CreateProjectFile] Failed to create directory: \"../projects/p\"\n");

    std::filesystem::remove("../projects");
    // A directory at the file's own path lets the project directory exist while the file cannot be
    // opened.
    std::filesystem::create_directories("../projects/p/f.qProj");
    EXPECT_FALSE(CreateProjectFile("p", "f", "", ""));
    EXPECT_EQ(output.TakeErr(), "[CreateProjectFile] Failed to create Lua file: \"../projects/p/f.qProj\"\n");
}

} // namespace
