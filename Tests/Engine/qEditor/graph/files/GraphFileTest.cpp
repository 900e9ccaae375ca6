/*
 * Checks how graphs are written to Lua files and read back, and how scripts that build a graph are
 * loaded. A saved graph must have a fixed text and come back equal, while a file that fails must
 * leave the present graph as it was. LoadScript takes either kind of file: a complete graph table
 * is read as data, otherwise BuildGraph is called on the graph. Positions in scripts are those of
 * the selected object.
 */
#include "../ScriptTest.h"
#include "graph/files/qGraphFile.h"
#include "graph/files/qScriptExport.h"
#include "graph/files/qScriptLoader.h"
#include "graph/qScriptApi.h"
#include "qSelectionManager.h"
#include "support/ui/TestMeshes.h"

namespace
{

using GraphFile = ScriptTest;

TEST_F(GraphFile, HasAFixedForm)
{
    // Numbers keep six significant digits, so 1234.5678 becomes 1234.57 and a million 1e+06.
    // Properties are written sorted by key though set as z, a, and the link is written although
    // node 99 does not exist.
    Node& node = graph.nodes.push_back({.id = -4, .name = "n", .type = NodeType{9}, .position = {1234.5678f, 1e6f}});
    node.set_property("z", "1");
    node.set_property("a", "");
    node.inputs.push_back({"in", false, -80, 0.5f, "In"});
    graph.CreateLink(-4, "out", 99, "in");

    ASSERT_TRUE(SaveGraphToLua(graph, "a.graph.lua"));

    EXPECT_EQ(ReadTestFile("a.graph.lua"), WithCrLf(R"(graph = {}
graph.nodes = {}
table.insert(graph.nodes, {
  id = -4,
  name = "n",
  type = "9",
  position = { x = 1234.57, y = 1e+06 },
  properties = {
    ["a"] = "",
    ["z"] = "1",
  },
  inputs = {
    { name = "in", x = -80, y = 0.5, label = "In" },
  },
  outputs = {
  }
})

graph.links = {}
table.insert(graph.links, { fromNodeId = -4, fromPort = "out", toNodeId = 99, toPort = "in" })
)"));
}

TEST_F(GraphFile, AwkwardTextsAndNumbersSurviveSaveAndLoad)
{
    // A NUL followed by a digit is the hard case: written as \0, it would be read back together
    // with the 1 as the single character \01. It is appended separately because a C string literal
    // would end at it.
    const std::string awkward = std::string("\"\\\n\r\t]] Привет \x01") + '\0' + "1";
    Node& node = At(Add(NodeType::MoveTo));
    node.name = node.outputs[0].label = node.inputs[0].name = awkward;
    node.set_property(awkward, awkward);
    node.position = {-INFINITY, -NAN};
    graph.CreateLink(1, awkward, 1, awkward);

    NodeGraphExecutor loaded;
    // The target already holds a node and a link, so the load must replace them and not add to
    // them.
    loaded.CreateLink(5, "old", loaded.CreateNode(NodeType::Tick, {}).id, "old");
    ASSERT_TRUE(SaveGraphToLua(graph, "a.graph.lua") && LoadGraphFromLua(loaded, "a.graph.lua"));

    ASSERT_EQ(loaded.nodes.size(), 1u);
    const Node& copy = loaded.nodes[0];
    // Position is left out of this comparison because NaN never equals itself. It is checked on
    // its own: infinity survives, and NaN comes back as 0.
    EXPECT_EQ(std::tie(copy.name, copy.type, copy.inputs, copy.outputs, copy.properties),
              std::tie(node.name, node.type, node.inputs, node.outputs, node.properties));
    EXPECT_EQ(copy.position, ImVec2(-INFINITY, 0));
    EXPECT_TRUE(std::ranges::equal(loaded.links, graph.links));
}

TEST_F(GraphFile, MissingAndIllTypedFieldsTakeDefaults)
{
    // The id 4.9 is cut to 4, the number 12 becomes a text, and the unnamed property gets its
    // index 1 as key. The entry that is no table is skipped, which leaves three nodes. The text
    // "9" counts as an id, so the next free one is 10.
    WriteTestFile("a.lua", R"(graph = { links = 3, nodes = {
        { id = 4.9, name = 12, type = {}, position = "here", properties = { 5, flag = true }, outputs = { {} } },
        "no node", { id = "9" }, { id = 2 } } })");

    ASSERT_TRUE(LoadGraphFromLua(graph, "a.lua"));

    EXPECT_EQ(graph.nodes.size(), 3u);
    EXPECT_EQ(graph.nextNodeId, 10);
    EXPECT_EQ(At(4).name, "12");
    EXPECT_EQ(At(4).get_property("1"), "5");
    EXPECT_THAT(At(4).outputs, ElementsAre(Port{.isOutput = true}));
}

TEST_F(GraphFile, AFileThatFailsOrReachesOutsideLeavesTheGraphAlone)
{
    Add(NodeType::Tick);
    for (const std::string code : {"(", "os.execute('touch x')", "io.open('x', 'w')", "require('os')"})
    {
        // The valid, empty graph table comes before the failing code. Taking it over despite the
        // failure would remove the node, which the count after the loop would show.
        WriteTestFile("a.lua", "graph = { nodes = {}, links = {} }; " + code);
        EXPECT_FALSE(LoadGraphFromLua(graph, "a.lua"));
        EXPECT_THAT(output.TakeOut(), HasSubstr("Failed to load graph: "));
        std::string problem;
        EXPECT_FALSE(LoadScript(graph, "a.lua", problem));
        EXPECT_THAT(problem, StartsWith("a.lua:1: "));
    }
    EXPECT_EQ(graph.nodes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(GraphFile, AFailedWriteIsReportedWithItsPath)
{
    EXPECT_FALSE(SaveGraphToLua(graph, "missing/a.graph.lua"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("missing/a.graph.lua"));
    EXPECT_FALSE(ExportBuildGraphScript(graph, "missing/a.lua"));
    EXPECT_THAT(output.TakeErr(), HasSubstr("missing/a.lua"));
}

using ScriptLoader = ScriptTest;

TEST_F(ScriptLoader, TellsGraphFilesFromScripts)
{
    const std::string build = " function BuildGraph(g) assert(g == ctx) g:CreateLerpNode(ImVec2(1, 2)) end";
    Add(NodeType::Tick);

    std::string problem;
    // Without `links` the table does not count as a graph, and there is no BuildGraph either. That
    // returns false with an empty problem, unlike a real error.
    WriteTestFile("a.lua", "graph = { nodes = {} }");
    EXPECT_FALSE(LoadScript(graph, "a.lua", problem));
    EXPECT_EQ(problem, "") << "Not an error: a new script has no BuildGraph yet";

    WriteTestFile("a.lua", "graph = { nodes = {} }" + build);
    EXPECT_TRUE(LoadScript(graph, "a.lua", problem));
    EXPECT_EQ(At(2).type, NodeType::Lerp);

    // With both lists present the table wins and BuildGraph is not called, or a Lerp node would be
    // here.
    WriteTestFile("a.lua", "graph = { nodes = {}, links = {} }" + build);
    EXPECT_TRUE(LoadScript(graph, "a.lua", problem));
    EXPECT_TRUE(graph.nodes.empty());
}

TEST_F(ScriptLoader, AMethodOfTheRunnerThrowsAndKeepsWhatWasBuilt)
{
    std::string problem;
    // The first call has already added its node when the second throws, and that node stays. This
    // failure arrives as an exception, not through `problem`.
    EXPECT_THROW(LoadScript(graph, WriteScript("a.lua", "ctx:CreateEntryNode(at) ctx:CreateTimerNode(at)"), problem),
                 lua::Error);
    EXPECT_EQ(graph.nodes.size(), 1u);
}

TEST_F(ScriptLoader, PositionsAreThoseOfTheSelectedObject)
{
    const std::string script = WriteScript("a.lua", "local p = ctx:GetPosition() ctx:SetPosition(p)");
    ModelObject& cube = AddCube({1, 2, 3});
    std::string problem;
    // Nothing is selected yet, and the script's position calls must still run without an error.
    EXPECT_TRUE(LoadScript(graph, script, problem));

    lua::State state;
    BindLoaderApi(state);
    state.SetGlobal("ctx", lua::Value::Borrow(graph));
    // Read before the cube is selected, this gives the zero position that the cube is later moved
    // to. The second script reads the cube's own position before it moves it.
    ASSERT_TRUE(state.Run("origin = ctx:GetPosition()", "test"));
    g_SelectionManager.Select(&cube);
    const lua::Result before = state.Run("local p = ctx:GetPosition() ctx:SetPosition(origin) return p", "test");

    EXPECT_EQ(*before.value.AsObject<glm::vec3>(), glm::vec3(1, 2, 3));
    EXPECT_EQ(cube.transform.getPosition(), glm::vec3(0));
}

} // namespace
