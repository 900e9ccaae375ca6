/*
 * Writes small Lua language files, loads them and checks what reaches g_labelTranslations. That
 * map is global, so the fixture empties it afterwards to keep translations out of later tests.
 */
#include "support/editor/EditorTest.h"
#include "ui/qLabels.h"

namespace
{

using testing::Pair;

class Labels : public EditorTest
{
protected:
    ~Labels() override { g_labelTranslations.clear(); }

    static void WriteLanguage(const std::string& lang, const std::string& chunk)
    {
        WriteTestFile("scripts/localization/ui_labels_" + lang + ".lua", chunk);
    }
};

TEST_F(Labels, TextsAndNumbersTranslateExactKeysOnly)
{
    // The number 3 and the key 7 become text, while the boolean value and the table used as a key
    // are dropped.
    WriteLanguage("ua", R"(return { ["Save##2"] = "Зберегти", Count = 3, [7] = "сім", Flag = true, [{}] = "x" })");
    LoadLabelTranslations("ua");

    EXPECT_THAT(g_labelTranslations,
                testing::UnorderedElementsAre(Pair("Save##2", "Зберегти"), Pair("Count", "3"), Pair("7", "сім")));
    EXPECT_EQ(tr_label("Save##2"), "Зберегти");
    EXPECT_EQ(tr_label("Save"), "Save");
}

TEST_F(Labels, ABrokenLanguageLeavesNoTranslationAndIsLoggedOnlyWhenItDoesNotLoad)
{
    WriteLanguage("garbled", "return {");
    WriteLanguage("failing", "return {} + 1");
    WriteLanguage("number", "return 5");

    for (const auto& [lang, logged] :
         {std::pair{"missing", true}, {"garbled", true}, {"failing", false}, {"number", false}})
    {
        // A stale entry is planted before each load to show that a failed load empties the map
        // too. "failing" compiles but raises an error when run, and "number" returns no table.
        g_labelTranslations["Save"] = "Old";
        LoadLabelTranslations(lang);
        EXPECT_TRUE(g_labelTranslations.empty()) << lang;
        EXPECT_EQ(output.TakeOut().find("Cannot load label localization: ") != std::string::npos, logged) << lang;
    }
}

} // namespace
