/*
 * Checks how a Lua file that returns a table is turned into a behavior node. One test gives values
 * that are missing or of the wrong type and pins the defaults; the other goes through the ways a
 * load can fail, which must leave the node unchanged.
 */
#include "graph/files/qNodeTemplate.h"
#include "graph/qNode.h"
#include "support/editor/EditorTest.h"

namespace
{

using testing::ElementsAre;
using testing::Pair;

using NodeTemplate = EditorTest;

TEST_F(NodeTemplate, DescribesABehaviorNodeWithDefaultsForWhatIsMissing)
{
    WriteTestFile("mix.lua", R"(return {
        name = 5,
        size = { width = 300.5, height = "40" },
        inputs = { { name = "a", y = 40 }, {} },
        outputs = { { y = 10 } },
        ui = { { type = "checkbox", property = "on", y = 7 }, { type = "checkbox", property = "off" },
               { type = "float_value", property = "gain" }, {} },
        logic = { on = true, steps = 3 },
    })");
    // The old input must be gone afterwards, as the template's ports replace those of the node.
    Node node{.name = "old", .inputs = {{"old"}}};

    ASSERT_TRUE(LoadTemplateFromLua("mix.lua", node));

    EXPECT_EQ(node.name, "UnnamedNode");
    EXPECT_EQ(node.type, NodeType::Behavior);
    EXPECT_THAT(node.inputs, ElementsAre(Port{"a", false, 0, 40}, Port{"input"}));
    // The width 300.5 is rounded to 301, and an output without an x is placed there, on the right
    // edge.
    EXPECT_THAT(node.outputs, ElementsAre(Port{"output", true, 301, 10}));
    EXPECT_THAT(std::vector(node.properties.begin(), node.properties.end()),
                ElementsAre(Pair("width", "301"), Pair("height", "120"), Pair("on", "true"), Pair("off", "false"),
                            Pair("gain", "0.0"), Pair("", ""), Pair("steps", "3")));
    ASSERT_EQ(node.templateItems.size(), 4u);
    EXPECT_EQ(node.templateItems[0].offset, ImVec2(10, 7));
    EXPECT_EQ(node.templateItems[3].type, "label");
}

TEST_F(NodeTemplate, EachFailureHasItsMessageAndLeavesTheNodeAlone)
{
    // The case without code must stay first: it needs t.lua to be absent, and the later cases
    // write it.
    const std::pair<const char*, std::string> cases[] = {{nullptr, "File not found: t.lua\n"},
                                                         {"(", "Lua load error: "},
                                                         {"error('boom')", "Execution failed: "},
                                                         {"return 3", "Invalid returned table.\n"}};
    for (const auto& [code, message] : cases)
    {
        if (code)
            WriteTestFile("t.lua", code);
        Node node{.name = "old"};
        EXPECT_FALSE(LoadTemplateFromLua("t.lua", node));
        EXPECT_THAT(output.TakeErr(), testing::StartsWith("[LoadTemplateFromLua] ? " + message));
        EXPECT_EQ(node.name, "old");
    }
}

} // namespace
