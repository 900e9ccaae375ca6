/*
 * Checks the graph as data, without running a pass: finding nodes and links, giving out ids, the
 * ports and properties of new nodes, and the conversion of texts to typed values and back. A
 * variable's value can sit in three places, namely the graph's own variables, the properties of
 * its node and the memory registered for it, and the tests pin down which of them each call
 * changes. The fixture adds no node of its own here, so ids start at 1 in each test.
 */
#include "RunningGraphTest.h"
#include "graph/qGraph.h"
#include "graph/qKeyNames.h"
#include "graph/qNodeFactory.h"
#include "qNumberText.h"

#include <climits>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

using GraphModel = RunningGraphTest;

/// "name(x,y)" for each port, and its label after a colon.
std::string Describe(const std::vector<Port>& ports)
{
    // Each port ends with a space, so a node without ports gives an empty text, and port order is
    // part of what is compared.
    std::string text;
    for (const Port& port : ports)
        text += port.name + "(" + JoinGeneral(std::array{port.x, port.y}) + ")" +
                (port.label.empty() ? " " : ":" + port.label + " ");
    return text;
}

TEST_F(GraphModel, LookupFindsTheFirstNodeOfAnIdThroughEveryChange)
{
    const auto nameOf = [&](int id) { return graph.GetNodeById(id) ? At(id).name : "none"; };
    graph.nodes.push_back({.id = 1, .name = "a"});
    // A lookup that misses must not be remembered, since the next line adds a node with this very
    // id.
    EXPECT_EQ(nameOf(2), "none");
    graph.nodes.push_back({.id = 2, .name = "b"});
    graph.nodes.push_back({.id = 2, .name = "c"});
    EXPECT_EQ(nameOf(2), "b");

    // "a" stands before "b" and "c", so once it shares their id it is the one found: position
    // decides, not the time at which the id was given.
    graph.nodes.ChangeId(graph.nodes[0], 2);
    EXPECT_EQ(nameOf(1), "none");
    EXPECT_EQ(nameOf(2), "a");

    // Removes only the first node of the id, so "b" comes back into view.
    graph.nodes.Remove(2);
    // Removing an id that no node has does nothing.
    graph.nodes.Remove(99);
    EXPECT_EQ(nameOf(2), "b");

    graph.nodes.clear();
    graph.nodes.push_back({.id = 5, .name = "d"});
    // Clearing has to drop what the lookup knew as well, or the old id 2 would still lead
    // somewhere.
    EXPECT_EQ(nameOf(2), "none");
    EXPECT_EQ(nameOf(5), "d");
}

TEST_F(GraphModel, LinksOfANodeKeepTheirOrderThroughRemovals)
{
    const auto targetsOf = [&](int id) {
        std::vector<int> targets;
        for (const Link& link : graph.links.From(id))
            targets.push_back(link.toNodeId);
        return targets;
    };
    // The one link that ends at node 1, so that removing what touches node 4 has to work in both
    // directions.
    graph.CreateLink(4, "out", 1, "in");
    for (const int target : {5, 4, 3, 2})
        graph.CreateLink(1, "out", target, "in");

    graph.links.RemoveTouching(4);
    EXPECT_THAT(targetsOf(1), ElementsAre(5, 3, 2));
    EXPECT_EQ(graph.links.FirstInto(1, "in"), nullptr);
    // The argument is a position among all links. What is left is 5, 3, 2, so this takes out the
    // link to 3.
    graph.links.RemoveAt(1);
    EXPECT_THAT(targetsOf(1), ElementsAre(5, 2));
    // Compares addresses: the lookup must give the link at its place after the removals, not at
    // the one it had before.
    EXPECT_EQ(graph.links.FirstInto(2, "in"), &graph.links[1]);
    graph.links.clear();
    EXPECT_THAT(targetsOf(1), IsEmpty());
}

TEST_F(GraphModel, NewIdsSkipThoseInUse)
{
    for (const int id : {2, 3, -7})
        graph.nodes.push_back({.id = id});
    graph.nextNodeId = 2;
    // 2 and 3 are taken, so the next free id is 4.
    EXPECT_EQ(Add(NodeType::Tick), 4);
    graph.nextNodeId = 10;
    EXPECT_EQ(Add(NodeType::Tick), 10);

    graph.nextNodeId = 1;
    graph.UpdateNextIdFromNodes();
    // One above the highest id, which is 10; the negative id has no influence.
    EXPECT_EQ(graph.nextNodeId, 11);

    // There is no id above this one, so the next id cannot be the highest plus one. What is given
    // out must still be free.
    graph.nodes.push_back({.id = INT_MAX});
    graph.UpdateNextIdFromNodes();
    EXPECT_EQ(graph.GetNodeById(graph.AllocateNodeId()), nullptr);
}

TEST_F(GraphModel, BuiltInNodesHaveTheirPorts)
{
    const std::pair<NodeType, const char*> cases[] = {
        {NodeType::KeyPress, "KeyPress: > exec(250,10) triggered(250,40) "},
        {NodeType::MouseClick, "MouseClick: > exec(250,10) triggered(250,40) "},
        {NodeType::Tick, "Tick: > exec(250,10) "},
        {NodeType::Entry, "Entry: > exec(250,10) "},
        {NodeType::DelayInterp, "DelayInterp: exec(-80,10) duration(-80,40) > then(250,10) progress(250,40) "},
        {NodeType::Timer, "Timer: exec(-80,10) duration(-80,40) > then(250,10) "},
        {NodeType::Condition, "Condition: exec(-80,10) condition(-80,40) > then0(250,10) "},
        {NodeType::MoveTo,
         "MoveTo: exec(-80,0) A(-80,30) B(-80,60) duration(-80,90) > then(250,0) done(250,30) result(250,60) "},
        {NodeType::Lerp, "Unknown: > "},
        {NodeType{9}, "Unknown: > "},
    };
    // Nodes are created in the order of the table, so each gets its place in it as id, counted
    // from 1.
    for (const auto& [type, expected] : cases)
    {
        const Node& node = graph.CreateNode(type, {});
        EXPECT_EQ(node.name + ": " + Describe(node.inputs) + "> " + Describe(node.outputs), expected);
        EXPECT_EQ(node.type, type);
    }
    // Node 7 is the Condition, the seventh row.
    EXPECT_THAT(std::vector(At(7).properties.begin(), At(7).properties.end()),
                UnorderedElementsAre(Pair("input_type_condition", "bool"), Pair("kind", "execution")));
}

TEST_F(GraphModel, FunctionNodeHasATypedPortPerParameterAndOneForItsResult)
{
    // Parameter types come from the function's signature, and the names given here become the
    // pins: "panel_name" keeps its name and gets the label "Panel Name". Parameter pins start at
    // 40 and follow 25 apart.
    AutoFunctionAny("Mix", +[](const std::string&, Vec3) { return 0.0f; }, {"panel_name", "pos"});
    const Node& mix = At(Call("Mix"));
    EXPECT_EQ(Describe(mix.inputs), "exec(0,10):Exec panel_name(0,40):Panel Name pos(0,65):Pos ");
    EXPECT_EQ(Describe(mix.outputs), "out_Mix(250,40):float then0(250,10):Then ");
    EXPECT_EQ(mix.InputType("panel_name"), "string");
    EXPECT_EQ(mix.InputType("pos"), "vec3");
    EXPECT_EQ(mix.get_property("output_var"), "out_Mix");

    const Node& withoutResult = At(Call("Hook"));
    EXPECT_EQ(Describe(withoutResult.outputs), "then0(250,10):Then ");
    // A function that returns nothing gets neither an output port nor a variable to store a result
    // in.
    EXPECT_EQ(withoutResult.FindProperty("output_var"), nullptr);

    EXPECT_EQ(Call("NoSuchFunction"), kNoNode);
    // A call to an unregistered function leaves no half-made node behind.
    EXPECT_EQ(graph.nodes.size(), 2u);
}

TEST_F(GraphModel, SetterTakesTheLocalVariablesTypeAndRefusesAnUnknownName)
{
    // Static because the registries hold pointers to these variables, which can outlast the test's
    // body.
    static int global;
    static Vec2 local;
    RegisterVariable("shadowed", &global, VarType::Int);
    g_graphRuntime.variables.RegisterVariable("shadowed", &local, VarType::Vec2);

    // The name is known to both registries with different types; the local one decides, so the
    // value is a vec2 and not an int.
    const Node& setter = At(graph.CreateVariableSetNode("shadowed", {}));
    EXPECT_EQ(setter.InputType("value"), "vec2");
    EXPECT_EQ(setter.get_property("default_value"), "0.0,0.0");

    EXPECT_EQ(graph.CreateVariableSetNode("nowhere", {}), kNoNode);
    EXPECT_EQ(output.TakeErr(), "Error: Variable not found in local or global registry: nowhere\n");
    EXPECT_EQ(graph.nodes.size(), 1u);
}

TEST_F(GraphModel, SetVariableIsTypedByTheVariableNode)
{
    graph.CreateVariableNode("count", "int", "1", {});
    const int size = graph.CreateVariableNode("size", "vec2", "1,1", {});

    graph.SetVariable("count", "5.9");
    // An empty text counts as zeros for a vector, whereas text that is no number makes the int
    // below throw.
    graph.SetVariable("size", "");
    graph.SetVariable("undeclared", "5");
    EXPECT_THROW(graph.SetVariable("count", "many"), std::invalid_argument);

    EXPECT_EQ(graph.variables.at("count").kind, GraphValueKind::Int);
    // The 5.9 was cut to the integer 5, but the text of a number has six decimals even for an int.
    // The failed "many" left the value as it was.
    EXPECT_EQ(graph.GetVariable("count"), "5.000000");
    EXPECT_EQ(graph.GetVariable("size"), "0,0");
    EXPECT_EQ(At(size).get_property("value"), "0.0,0.0");
    // No node gives this name a type, so the text is kept unchanged.
    EXPECT_EQ(graph.GetVariable("undeclared"), "5");
    EXPECT_EQ(graph.GetVariable("missing"), "");
    // SetVariable changes the graph's variables only; the registered memory still holds the
    // initial 1.
    EXPECT_EQ(*g_graphRuntime.variables.GetLocalVariable("count")->As<int>(), 1);
}

TEST_F(GraphModel, SetVariableValueWritesThroughToTheRegistryOnlyWhatReadsAsItsType)
{
    const int place = graph.CreateVariableNode("place", "vec3", "", {});
    // Refers to the registered memory itself, so the check at the end sees any write made in
    // between.
    const Vec3& stored = *g_graphRuntime.variables.GetLocalVariable("place")->As<Vec3>();

    graph.SetVariableValue("place", "1,2,3");
    // Two numbers are no vec3. The node's property takes the text all the same, while the graph's
    // variable keeps 1,2,3.
    graph.SetVariableValue("place", "4,5");
    EXPECT_EQ(At(place).get_property("value"), "4,5");
    EXPECT_EQ(graph.GetVariable("place"), "1,2,3");

    // Now the node's type differs from the registered one. The value is read as a bool for the
    // graph, but the registered vector must not be written with it.
    At(place).set_property("type", "boolean");
    graph.SetVariableValue("place", "1");
    EXPECT_EQ(graph.GetVariable("place"), "true");
    EXPECT_EQ(stored, (Vec3{1, 2, 3}));

    graph.SetVariableValue("undeclared", "1");
    EXPECT_FALSE(graph.variables.contains("undeclared"));
    EXPECT_EQ(output.TakeErr(), "");
}

TEST(GraphNames, LabelsTypesAndIds)
{
    EXPECT_EQ(PrettifyName("VEC3_dot"), "VEC3 Dot");
    // A leading underscore stays and the letter after it keeps its case. Each later underscore
    // becomes a space, and the letter that follows is capitalised.
    EXPECT_EQ(PrettifyName("_a__b_"), "_a  B ");
    EXPECT_EQ(NormalizePinTypeName("Float3"), "vec3");
    EXPECT_EQ(NormalizePinTypeName("ImVec2"), "vec2");
    EXPECT_EQ(NormalizePinTypeName("std::string"), "string");
    // A type name that is not recognised falls back to "variant".
    EXPECT_EQ(NormalizePinTypeName(typeid(double).name()), "variant");
    EXPECT_THAT(GenerateInternalId(), testing::MatchesRegex("[0-9a-f]{1,16}"));
    EXPECT_NE(GenerateInternalId(), GenerateInternalId());
}

TEST(GraphNames, EachKeyNameHasItsKey)
{
    // The numbers are those of the UI's own key enumeration; "Left" and "Right" are arrows, not modifiers.
    const std::pair<const char*, int> keys[] = {
        {"A", 546},          {"B", 547},          {"C", 548},           {"D", 549},        {"E", 550},
        {"F", 551},          {"G", 552},          {"H", 553},           {"I", 554},        {"J", 555},
        {"K", 556},          {"L", 557},          {"M", 558},           {"N", 559},        {"O", 560},
        {"P", 561},          {"Q", 562},          {"R", 563},           {"S", 564},        {"T", 565},
        {"U", 566},          {"V", 567},          {"W", 568},           {"X", 569},        {"Y", 570},
        {"Z", 571},          {"Space", 524},      {"Enter", 525},       {"Tab", 512},      {"Escape", 526},
        {"Up", 515},         {"Down", 516},       {"Left", 513},        {"Right", 514},    {"Left Ctrl", 527},
        {"Right Ctrl", 531}, {"Left Shift", 528}, {"Right Shift", 532}, {"Left Alt", 529}, {"Right Alt", 533},
    };
    const auto& map = GetKeyNameMap();
    // Equal sizes, together with finding every name below, mean that the map holds no further
    // names.
    EXPECT_EQ(map.size(), std::size(keys));
    for (const auto& [name, key] : keys)
    {
        const auto found = map.find(name);
        // Stops the test here, since the end iterator must not be read in the next line.
        ASSERT_NE(found, map.end()) << name;
        EXPECT_EQ(static_cast<int>(found->second), key) << name;
    }
    // The map is built once and shared, so callers may keep references to it.
    EXPECT_EQ(&GetKeyNameMap(), &map);
}

TEST(GraphValues, TextsParseByTypeName)
{
    EXPECT_EQ(ParseVariantByType("3.7", "int"), VariantValue::FromNumber(3));
    // Only the exact text counts as true; the trailing space makes it false.
    EXPECT_EQ(ParseVariantByType("true ", "bool"), VariantValue::FromBool(false));
    // Too few numbers are no vector, as in the variables file, which then holds zeros.
    EXPECT_EQ(ParseVariantByType("1, 2;3", "vec3"), VariantValue::FromVec3({0, 0, 0}));
    // Text after the last number needed is ignored, as it is for the single number 2.5 below.
    EXPECT_EQ(ParseVariantByType("1, 2, 3 m", "vec3"), VariantValue::FromVec3({1, 2, 3}));
    // Type names are matched with their case, so "Float" is no number type and the text stays a
    // string.
    EXPECT_EQ(ParseVariantByType("1", "Float"), VariantValue::FromString("1"));
    EXPECT_THROW(ParseVariantByType("x", "float"), std::invalid_argument);
    EXPECT_EQ(GraphValueToFloat(GraphValue("2.5 m")), 2.5f);
    EXPECT_THROW(GraphValueToFloat(GraphValue("m")), std::invalid_argument);
    EXPECT_EQ(GraphValueToVariant({}), VariantValue::FromString(""));
}

TEST(GraphValues, RegisteredVariablesAsText)
{
    // One beyond 2^24 in size, the first integer that a float cannot hold. Going through a float
    // would give -16777216.
    int integer = -16777217;
    float floats[] = {0.5f, -1, 2, 3};
    std::vector<int> list;
    EXPECT_EQ(RegisteredVarToString({&integer, VarType::Int}), "-16777217");
    // The type alone says how many floats are read from the pointer: one here, then two, then
    // four.
    EXPECT_EQ(RegisteredVarToString({floats, VarType::Float}), "0.500000");
    EXPECT_EQ(RegisteredVarToString({floats, VarType::Vec2}), "0.500000,-1.000000");
    EXPECT_EQ(RegisteredVarToString({floats, VarType::Vec4}), "0.500000,-1.000000,2.000000,3.000000");
    EXPECT_EQ(RegisteredVarToString({&list, VarType::IntVector}), "<unsupported>");
}

} // namespace
