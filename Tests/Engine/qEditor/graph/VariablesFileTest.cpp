/*
 * Checks how variables declared in a graph reach a Lua file beside it and come back from there.
 * Declaring one registers it in g_graphRuntime and saves it to a file named after
 * graph.graphFilePath; the tests compare that file's text, or load its folder into a second
 * registry and compare the values. The GlobalVariables tests at the end load a config file into
 * the global registry instead. Messages are taken from the captured output between steps, so that
 * one step's errors are not counted for the next.
 */
#include "ScriptTest.h"
#include "graph/qGraph.h"
#include "graph/qVariablesFile.h"
#include "qVirtualFileSystem.h"
#include "support/ArchiveBuilder.h"

namespace
{

namespace fs = std::filesystem;

class VariablesFile : public RunningGraphTest
{
protected:
    // The graph's path with its last ".lua" turned into "_vars.lua": scripts/a.graph.lua gives
    // scripts/a.graph_vars.lua.
    static constexpr char kFile[] = "scripts/a.graph_vars.lua";

    VariablesFile() { graph.graphFilePath = "scripts/a.graph.lua"; }

    void Declare(const std::string& name, const std::string& type, const std::string& initial)
    {
        graph.CreateVariableNode(name, type, initial, {});
    }

    static std::string TextOf(GraphVariableRegistry& registry, const std::string& name)
    {
        const RegisteredVar* variable = registry.GetLocalVariable(name);
        return variable ? RegisteredVarToString(*variable) : "<none>";
    }

    // Kept apart from g_graphRuntime.variables, which Declare fills, so that whatever is found
    // here came from a file.
    GraphVariableRegistry loaded;
};

TEST_F(VariablesFile, DeclaredVariablesAreRegisteredSavedAndLoadedAgain)
{
    Declare("flag", "bool", "1");
    Declare("count", "int", "5");
    // The quotes, the backslash and the line end need escaping in both name and value, or the Lua
    // string would end early or change.
    Declare("say \"hi\"", "string", "a\\b\n");
    Declare("at", "vec3", "1,2.5,1e8");
    Declare("uv", "vec2", "");
    Declare("speed", "float", "0.25");

    // A save rewrites the older entries from their parsed values, so count, first written as 5,
    // ends as 5.000000, while speed, written last, keeps its text 0.25.
    EXPECT_EQ(ReadTestFile(kFile), R"(variables = {
    { name = "flag", type = "bool", value = true },
    { name = "count", type = "int", value = 5.000000 },
    { name = "say \"hi\"", type = "string", value = "a\\b\n" },
    { name = "at", type = "vec3", value = {1, 2.5, 1e+08} },
    { name = "uv", type = "vec2", value = {0, 0} },
    { name = "speed", type = "float", value = 0.25 }
}
)");
    // Node 4 is uv, whose empty initial text becomes a zero vector both on the node and in the
    // file.
    EXPECT_EQ(graph.nodes[4].get_property("value"), "0.0,0.0");

    LoadLocalVarsFromFile("scripts", loaded);
    for (const Node& node : graph.nodes)
    {
        ASSERT_TRUE(loaded.GetLocalVariable(node.name)) << node.name;
        EXPECT_EQ(ValueTypeOf(loaded.GetLocalVariable(node.name)->type), node.get_property("type"));
        EXPECT_EQ(TextOf(loaded, node.name), TextOf(g_graphRuntime.variables, node.name));
    }
}

TEST_F(VariablesFile, ABadNumberDeclaresNothing)
{
    EXPECT_THROW(Declare("n", "int", "x"), std::invalid_argument);
    // A well-formed number, but far beyond the largest float, which is about 3.4e38.
    EXPECT_THAT([&] { Declare("n", "float", "1e99"); },
                testing::ThrowsMessage<std::invalid_argument>(R"("1e99" is no float)"));
    EXPECT_TRUE(graph.nodes.empty() && g_graphRuntime.localVarNames.empty());

    // The value is good this time, but n was never successfully declared, and saving it directly
    // leaves no file either.
    SaveVariableToFile("n", "int", "1", graph.graphFilePath);
    EXPECT_FALSE(fs::exists(kFile));
}

TEST_F(VariablesFile, NoValueTextBreaksTheFileOrAddsCodeToIt)
{
    // Type, value text and the text expected after loading. A number is read as far as it goes:
    // "1e3" as an int stops at the e and gives 1, and the first case keeps 12 and drops the rest,
    // which would otherwise close the table and call error. A nan becomes 0, a vec3 with only two
    // numbers becomes all zeros, and an unknown type is not loaded at all.
    const std::array<const char*, 3> cases[] = {
        {"int", "12 }, error('code') --", "12"},
        {"int", "2.5", "2"},
        {"int", "-2.5", "-2"},
        {"int", "1e3", "1"},
        {"int", "0x10", "0"},
        {"float", "+1.5 mm", "1.500000"},
        {"float", "-inf", "-inf"},
        {"float", "nan", "0.000000"},
        {"vec2", "-inf,-nan", "-inf,0.000000"},
        {"vec3", "1,2", "0.000000,0.000000,0.000000"},
        {"char", "", "<none>"},
        {"other", "", "<none>"},
        {"other", "error('code')", "<none>"},
    };
    // The value text is also part of the name, which keeps the names distinct and puts the same
    // awkward characters through the name's escaping.
    for (const auto& [type, text, expected] : cases)
        Declare(type + std::string(text), type, text);
    // Removal parses the file as well, so an entry that broke the syntax would show up in the
    // error output checked below.
    RemoveVariableFromFile("absent", graph.graphFilePath);
    LoadLocalVarsFromFile("scripts", loaded);

    EXPECT_EQ(output.TakeErr(), "");
    for (const auto& [type, text, expected] : cases)
        EXPECT_EQ(TextOf(loaded, type + std::string(text)), expected) << type << ' ' << text;
}

TEST_F(VariablesFile, IsWrittenOnlyWhenAValueChanges)
{
    // 0.1 has no exact binary form and the string "7" looks like a number, so comparing saved and
    // new values must neither trip over precision nor confuse the types.
    const auto declareAll = [&](const char* count) {
        Declare("count", "int", count);
        Declare("speed", "float", "2.5");
        Declare("at", "vec3", "0.1,0,0");
        Declare("label", "string", "7");
    };
    declareAll("5");
    // A rewrite is built from the parsed entries and would lose this Lua comment, so its survival
    // proves that the file was not written.
    const std::string marked = ReadTestFile(kFile) + "-- untouched\n";
    WriteTestFile(kFile, marked);

    declareAll("5");
    EXPECT_EQ(ReadTestFile(kFile), marked);

    declareAll("6");
    // The value is 6 and not 6.000000 because the three declarations after count change nothing
    // and so cause no further rewrite.
    EXPECT_THAT(ReadTestFile(kFile),
                StartsWith("variables = {\n    { name = \"count\", type = \"int\", value = 6 },\n"));
}

TEST_F(VariablesFile, RemovingKeepsTheOtherEntries)
{
    // With no file there is nothing to remove, which counts as success and must not create one.
    EXPECT_TRUE(RemoveVariableFromFile("a", graph.graphFilePath));
    EXPECT_FALSE(fs::exists(kFile));

    Declare("a", "int", "1");
    Declare("b", "vec2", "1,2");
    RemoveVariableFromFile("a", graph.graphFilePath);
    EXPECT_EQ(ReadTestFile(kFile), "variables = {\n    { name = \"b\", type = \"vec2\", value = {1, 2} }\n}\n");
    RemoveVariableFromFile("b", graph.graphFilePath);
    // Removing the last entry leaves an empty table, not a deleted file.
    EXPECT_EQ(ReadTestFile(kFile), "variables = {\n}\n");
    EXPECT_THAT(output.TakeOut(), HasSubstr("[Lua] Removed variable from file: b\n"));
}

TEST_F(VariablesFile, FailuresAreReportedAndLeaveTheFileAlone)
{
    // An unfinished table can't be parsed, so both saving and removing must give up rather than
    // replace entries they could not read.
    WriteTestFile(kFile, "variables = {");
    Declare("a", "int", "1");
    EXPECT_THAT(output.TakeErr(), StartsWith("[Lua] Failed to load existing vars: "));
    EXPECT_FALSE(RemoveVariableFromFile("a", graph.graphFilePath));
    EXPECT_THAT(output.TakeErr(), StartsWith("[Lua] Failed to parse vars while removing: "));
    EXPECT_EQ(ReadTestFile(kFile), "variables = {");

    EXPECT_FALSE(SaveVariableToFile("a", "int", "1", "missing/b.lua"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("missing/b_vars.lua"));
}

TEST_F(VariablesFile, AnotherFilesTableIsNotTakenForThisOnes)
{
    Declare("a", "int", "1");
    Declare("b", "int", "2");
    // This file runs without setting the global `variables`. If the table with a and b from the
    // other file were still visible, saving c would copy both into this one.
    WriteTestFile("_vars.lua", "-- declares nothing");

    // An empty graph path gives the bare file name "_vars.lua".
    graph.graphFilePath.clear();
    Declare("c", "int", "3");

    EXPECT_EQ(ReadTestFile("_vars.lua"), "variables = {\n    { name = \"c\", type = \"int\", value = 3 }\n}\n");
}

TEST_F(VariablesFile, StartUpLoadsEveryGoodFileOfTheDiskOrElseOfTheArchives)
{
    // Only the last entry is usable: 7 is no table, and the vec3 has a string where a table is
    // needed. In the vec2 the string '1' counts as 0, hence "0.000000,2.000000" below.
    const auto declaring = [](const std::string& name) {
        return "variables = { 7, { name = 'text', type = 'vec3', value = '1,2,3' }, { name = '" + name +
               "', type = 'vec2', value = { '1', 2 } } }";
    };
    WriteTestFile("scripts/broken_vars.lua", "error('boom')");
    WriteTestFile("scripts/deep/_vars.lua", declaring("disk"));
    // The ending "_vars.lua" is matched with its case, so this file is ignored.
    WriteTestFile("scripts/a_VARS.lua", declaring("wrongCase"));
    // The disk has variable files under scripts, so the archive's "hidden" is not loaded. The
    // folder packed exists only in the archive; its broken file is skipped without a message and
    // the next one still loads.
    g_VFS.Mount(ArchiveBuilder()
                    .Add("scripts/a_vars.lua", declaring("hidden"))
                    .Add("packed/a_vars.lua", "(")
                    .Add("packed/b_vars.lua", declaring("packed"))
                    .Write("a.qdata"));

    LoadLocalVarsFromFile("scripts", loaded);
    EXPECT_THAT(output.TakeErr(), StartsWith("[LuaInit] Error loading scripts/broken_vars.lua: "));
    LoadLocalVarsFromFile("packed", loaded);
    EXPECT_EQ(output.TakeErr(), "");

    EXPECT_THAT(loaded.GetAll(), testing::UnorderedElementsAre(testing::Key("disk"), testing::Key("packed")));
    EXPECT_EQ(TextOf(loaded, "disk"), "0.000000,2.000000");
}

using GlobalVariables = EditorTest;

TEST_F(GlobalVariables, ValuesAreConvertedByLuasRulesAndLaterEntriesWin)
{
    // Lua counts any string as true, even "false", and a missing value as false. The second
    // "rounded" replaces the first along with its type, and the numeric name 12 becomes "12".
    WriteTestFile("configs/test.lua", R"(variables = {
        { name = "truthy", type = "bool", value = "false" },
        { name = "unset", type = "bool" },
        { name = "rounded", type = "float", value = 1 },
        { name = "vector", type = "vec3", value = { 1, 2, 3 } },
        "no entry",
        { name = "rounded", type = "int", value = -2.5 },
        { name = "numeral", type = "float", value = "0.5" },
        { name = 12, type = "string", value = 12 },
    })");
    ReloadGlobalVars("configs/test.lua");

    EXPECT_TRUE(*GetRegisteredVarPtr<bool>("truthy"));
    EXPECT_FALSE(*GetRegisteredVarPtr<bool>("unset"));
    // Here -2.5 becomes -3, unlike the graph variables above, where the int text "-2.5" gives -2.
    EXPECT_EQ(*GetRegisteredVarPtr<int>("rounded"), -3);
    EXPECT_EQ(*GetRegisteredVarPtr<float>("numeral"), 0.5f);
    EXPECT_EQ(*GetRegisteredVarPtr<std::string>("12"), "12");
    EXPECT_FALSE(GetVarRegistry().contains("vector"));
    EXPECT_EQ(output.TakeErr(), "[LuaInit] Unknown type: vec3\n");
}

TEST_F(GlobalVariables, AFailedFileRegistersNothingNotEvenThroughTheNextFile)
{
    // The table is assigned before the error is raised. The empty file that follows sets none, so
    // a leftover table would register "half" at that point.
    WriteTestFile("configs/bad.lua", "variables = { { name = 'half', type = 'int' } } error('boom')");
    WriteTestFile("configs/empty.lua", "");

    ReloadGlobalVars("configs/bad.lua");
    EXPECT_THAT(output.TakeErr(), StartsWith("[LuaInit] Error loading Lua (configs/bad.lua): "));
    ReloadGlobalVars("configs/empty.lua");

    EXPECT_FALSE(GetVarRegistry().contains("half"));
}

} // namespace
