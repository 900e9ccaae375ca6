/*
 * Checks which value arrives at a node's input pin and in which type. The cases link sources to a
 * Consumer node, then read its inputs through InputsOf or TextAt, which work them out anew at each
 * call without running the node. A case can therefore change the graph between two reads and
 * compare them. Where a call's result is needed, it is written by hand into the values that
 * KeptFor gives for the node. The later cases compare values read where they are held with values
 * that are evaluated, and follow edits to nodes and registered variables.
 */
#include "RunningGraphTest.h"
#include "graph/qGraph.h"
#include "graph/qPinResolution.h"

#include <cmath>

namespace
{

class PinResolution : public RunningGraphTest
{
protected:
    /// A behaviour node with the inputs "in" and "other".
    int Consumer(const char* inType)
    {
        // The property "input_type_" plus the pin's name sets the pin's type. "other" gets none,
        // and a number arrives there as text.
        const int id = Add(NodeType::Behavior, {{"input_type_in", inType}});
        At(id).inputs = {{"in"}, {"other"}};
        return id;
    }

    InputValues InputsOf(int id)
    {
        // A new set for each call, so that a node visited by an earlier resolution is not taken as
        // visited in this one.
        VisitedNodes visited;
        return MakeNodeEvalContext(At(id), graph).BuildInputContext(visited);
    }

    std::string TextAt(int id, const char* pin)
    {
        const InputValues inputs = InputsOf(id);
        // "none" marks a pin without a value, which is not the same as a pin that holds the empty
        // text.
        return inputs.contains(pin) ? VariantAsText(*inputs.Find(pin)) : "none";
    }
};

TEST_F(PinResolution, LinkedValueTakesThePinsType)
{
    // Each row gives the source's type, the value held, the pin's type and what arrives. A float 1
    // reaches a bool pin as false, while 1.9 in an int source is first cut to 1 and arrives as
    // true. This fits reading the source as text, "1.000000" against "1". Text that is no number
    // arrives at a float pin as "invalid", but empty text counts as 0.
    const std::tuple<const char*, GraphValue, const char*, VariantValue> cases[] = {
        {"float", GraphValue(1.0f), "bool", VariantValue::FromBool(false)},
        {"int", GraphValue(1.9f), "bool", VariantValue::FromBool(true)},
        {"bool", GraphValue(2), "bool", VariantValue::FromBool(true)},
        {"float", GraphValue(2.7f), "int", VariantValue::FromNumber(2)},
        {"float", GraphValue(2.7f), "auto", VariantValue::FromString("2.700000")},
        {"string", GraphValue("abc"), "float", VariantValue::FromString("invalid")},
        {"string", GraphValue(""), "number", VariantValue::FromNumber(0)},
        {"string", GraphValue("xyz"), "char", VariantValue::FromString("x")},
        {"vec3", GraphValue(Vec3{1, 2, 3}), "vec3", VariantValue::FromString("1,2,3")},
    };
    for (const auto& [sourceType, value, pinType, expected] : cases)
    {
        const int source = Constant(sourceType, "");
        // The value is put in the graph variable, which the node prefers to its own empty one.
        // That allows a kind that differs from the source's type, such as a float 1.9 in an int
        // source.
        graph.variables[At(source).name] = value;
        const int consumer = Consumer(pinType);
        Feed(source, consumer, "in");
        EXPECT_EQ(InputsOf(consumer)["in"], expected) << sourceType << " into " << pinType;
    }
}

TEST_F(PinResolution, FloatArrivesAtANumberPinExactlyAsItsTextWould)
{
    const int source = graph.CreateVariableNode("number", "float", "", {});
    // Values where a direct conversion and a trip through six-decimal text can part. 0.9999996 is
    // written "1.000000", so an int pin gets 1 although cutting the float gives 0. 0.0078125 lies
    // halfway between two six-decimal texts, 2147483648 is one past the largest 32-bit int, and
    // infinity has no digits at all.
    std::vector<float> numbers = {0.9999996f, -0.9999996f, 0.0078125f, 2147483648.0f, -2147483648.0f, INFINITY};
    // Steps of 7 percent give about 1300 numbers, from those too small to show in six decimals to
    // those far beyond the range of an int.
    for (float number = 1e-8f; number < 1e30f; number *= 1.07f)
        numbers.push_back(number);

    for (const char* pinType : {"float", "int"})
    {
        const int consumer = Consumer(pinType);
        Feed(source, consumer, "in");
        for (const float number : numbers)
        {
            graph.variables["number"] = GraphValue(number);
            // Stops at the first mismatch, which keeps one fault from printing a failure for each
            // number.
            ASSERT_EQ(InputsOf(consumer)["in"], ParsePinText(GraphValue(number).ToText(), pinType)) << number;
        }
    }
}

TEST_F(PinResolution, LinkBeatsVariableBeatsNamedPropertyBeatsValue)
{
    // Climbs from the weakest source to the strongest and leaves the earlier ones in place, so
    // each new one has to win over all those below it.
    const int node = Consumer("string");
    EXPECT_EQ(TextAt(node, "in"), "none");
    At(node).set_property("value", "own value");
    EXPECT_EQ(TextAt(node, "in"), "own value");
    // "input_prop_in" does not hold the value itself: it names the property, here "setting", in
    // which the value is found.
    At(node).set_property("input_prop_in", "setting");
    At(node).set_property("setting", "named property");
    EXPECT_EQ(TextAt(node, "in"), "named property");
    graph.SetVariable("in", "graph variable");
    EXPECT_EQ(TextAt(node, "in"), "graph variable");
    Feed(Constant("string", "first link"), node, "in");
    Feed(Constant("string", "second link"), node, "in");
    EXPECT_EQ(TextAt(node, "in"), "first link");
}

TEST_F(PinResolution, DanglingLinkHidesTheVariableOnlyFromResolveInputPin)
{
    const int node = Consumer("string");
    graph.SetVariable("in", "graph variable");
    // No node has the id 99. ResolveInputPin then gives nothing, while building all the inputs
    // goes on to the graph variable.
    graph.CreateLink(99, "value", node, "in");

    VisitedNodes visited;
    EXPECT_FALSE(MakeNodeEvalContext(At(node), graph).ResolveInputPin("in", visited));
    EXPECT_EQ(TextAt(node, "in"), "graph variable");
}

TEST_F(PinResolution, VariantPinKeepsTheTypeOfItsLastLink)
{
    const int node = Consumer("variant");
    Feed(Constant("float", "2.5"), node, "in");
    Feed(Constant("int", "7"), node, "in");
    // The value is the first link's 2.5, but the second link made the pin an int, so it is cut to
    // 2. Taking the value from the last link would give 7.
    EXPECT_EQ(TextAt(node, "in"), "2.000000");
    EXPECT_EQ(At(node).InputType("in"), "int");
}

TEST_F(PinResolution, ConstantNodeIsEvaluatedOncePerResolution)
{
    const int constant = Add(NodeType::FloatConstant, {{"value", "1.5"}});
    const int node = Consumer("float");
    graph.CreateLink(constant, "value", node, "in");
    graph.CreateLink(constant, "value", node, "other");

    InputValues inputs = InputsOf(node);
    EXPECT_EQ(inputs["in"], VariantValue::FromNumber(1.5f));
    // The constant was already visited for "in", so this pin gets the plain text of its "value"
    // property. A second evaluation would give "1.500000".
    EXPECT_EQ(inputs["other"], VariantValue::FromString("1.5"));
}

TEST_F(PinResolution, SourcesValuePropertyIsTheLastResortAndSplitsVectors)
{
    const int node = Consumer("vec3");
    // A vec3 needs three parts, so "9,9" gives no value rather than a half-filled one.
    graph.CreateLink(Add(NodeType::Lerp, {{"type", "vec3"}, {"value", "9,9"}}), "out", node, "in");
    EXPECT_EQ(TextAt(node, "in"), "none");

    // The first link is still there and comes first, but as it yields nothing the second is used.
    // A vec3 also fills an entry for each part, such as "in.z" with 3.
    graph.CreateLink(Add(NodeType::Lerp, {{"type", "vec3"}, {"value", "1,2,3"}}), "out", node, "in");
    InputValues inputs = InputsOf(node);
    EXPECT_EQ(inputs["in"], VariantValue::FromVec3({1, 2, 3}));
    EXPECT_EQ(inputs["in.z"], VariantValue::FromNumber(3));
}

TEST_F(PinResolution, ASourcesHeldValueIsReadAsACopyOfItWouldBe)
{
    const int variable = Constant("float", "1.25");
    const int call = Call("Plus");
    const int node = Consumer("string");
    Feed(variable, node, "in");
    Feed(call, node, "other");
    const std::string name = At(variable).name;

    // The source is a float node, so the int 3 and the text "4.5" are both read as floats:
    // "3.000000" and "4.500000".
    const std::tuple<GraphValue, const char*> variables[] = {
        {GraphValue(0.5f), "0.500000"}, {GraphValue(3), "3.000000"}, {GraphValue("4.5"), "4.500000"}};
    for (const auto& [value, text] : variables)
    {
        graph.variables[name] = value;
        EXPECT_EQ(TextAt(node, "in"), text);
    }
    graph.variables.erase(name);
    EXPECT_EQ(TextAt(node, "in"), "1.250000");

    // A call's result is read as a float, or as the empty text.
    const std::tuple<GraphValue, const char*> results[] = {
        {GraphValue(2.5f), "2.500000"}, {GraphValue(2), "2.000000"}, {GraphValue(), ""}};
    for (const auto& [value, text] : results)
    {
        KeptFor(At(call), graph).runValues["result"] = value;
        EXPECT_EQ(TextAt(node, "other"), text);
    }
}

TEST_F(PinResolution, WhatIsKeptForANodeFollowsEveryChangeToIt)
{
    const int source = Constant("float", "1.25");
    const int node = Consumer("float");
    Feed(source, node, "in");
    EXPECT_EQ(TextAt(node, "in"), "1.250000");

    At(source).set_property("value", "2.5");
    EXPECT_EQ(TextAt(node, "in"), "2.500000");
    // The source now cuts its 2.5 to 2 before the value reaches the float pin.
    At(source).set_property("type", "int");
    EXPECT_EQ(TextAt(node, "in"), "2.000000");
    At(node).set_property("input_type_in", "string");
    EXPECT_EQ(TextAt(node, "in"), "2.000000");
    At(node).set_property("input_type_in", "int");
    // The cut moves from the source to the pin: the source gives 2.5 again and the int pin makes
    // it 2, so the text stays the same.
    At(source).set_property("type", "float");
    EXPECT_EQ(TextAt(node, "in"), "2.000000");

    // A node given all the properties of another, and an input renamed away from its link.
    At(source).properties = At(Constant("float", "7.5")).properties;
    // The new properties hold 7.5, which the int pin cuts to 7; a value kept from the old
    // properties would give 2.
    EXPECT_EQ(TextAt(node, "in"), "7.000000");
    Feed(Constant("float", "2.5"), node, "other");
    EXPECT_EQ(TextAt(node, "other"), "2.500000");
    // The link still names the pin "in". That is no longer an input of the node, and "moved" has
    // no link, so neither gives a value, while "other" keeps its own.
    At(node).inputs[0].name = "moved";
    EXPECT_EQ(TextAt(node, "in"), "none");
    EXPECT_EQ(TextAt(node, "moved"), "none");
    EXPECT_EQ(TextAt(node, "other"), "2.500000");
}

TEST_F(PinResolution, EveryKindOfSourceGivesTheSameWhetherItsOutputIsHeldOrEvaluated)
{
    // Static, so that the address given to the registry stays valid after the case has ended.
    static int registered = 7;
    RegisterVariable("pinResolutionRegistered", &registered, VarType::Int);
    const auto node = [&](NodeType type, std::initializer_list<std::pair<const char*, const char*>> properties) {
        return Add(type, properties);
    };
    const auto variable = [&](const char* type, const char* value) {
        const int id = node(NodeType::Variable, {{"kind", "variable"}, {"type", type}, {"value", value}});
        // The id in the name gives each node a graph variable of its own, so that setting one does
        // not change another.
        At(id).name = std::string("kind") + std::to_string(id);
        return id;
    };

    const int heldFloat = variable("float", "0");
    graph.variables[At(heldFloat).name] = GraphValue(1.5f);
    const int intOfFloat = variable("int", "0");
    graph.variables[At(intOfFloat).name] = GraphValue(2.7f);
    const int call = Call("Plus");
    KeptFor(At(call), graph).runValues["result"] = GraphValue(4.0f);
    const int intCall = Call("Times");
    KeptFor(At(intCall), graph).runValues["result"] = GraphValue(3);
    const int expression = node(NodeType::Behavior, {{"output_expr_sum", "A + B"}});
    KeptFor(At(expression), graph).runValues["sum"] = GraphValue(5.0f);
    const int key = node(NodeType::KeyPress, {});
    graph.variables[At(key).StateVariable("triggered_")] = GraphValue(true);
    const int delay = node(NodeType::DelayInterp, {});
    graph.variables[At(delay).StateVariable("progress_")] = GraphValue(0.5f);
    const int move = node(NodeType::MoveTo, {});
    graph.variables[At(move).StateVariable("result_")] = GraphValue(1.25f);
    const int tick = node(NodeType::Tick, {});
    // The tick node has no state variable of its own set here, so it answers with the graph
    // variable named like the port asked for.
    graph.variables["out"] = GraphValue("x");

    const std::tuple<int, const char*, const char*> cases[] = {
        {node(NodeType::FloatConstant, {{"value", "2.5"}}), "value", "2.500000"},
        {node(NodeType::TextConstant, {{"value", "abc"}}), "value", "abc"},
        {heldFloat, "value", "1.500000"},
        {intOfFloat, "value", "2"},
        {variable("float", "3.25"), "value", "3.250000"},
        {variable("bool", "true"), "value", "true"},
        {node(NodeType::Behavior, {{"kind", "variable"}, {"varName", "pinResolutionRegistered"}}), "value", "7"},
        {call, "out_Plus", "4.000000"},
        {intCall, "out_Times", "3.000000"},
        {expression, "sum", "5.000000"},
        {key, "triggered", "true"},
        {delay, "progress", "0.500000"},
        {move, "result", "1.250000"},
        {tick, "out", "x"},
        {kNoNode, "value", "none"},
    };
    // Made after the last node has been added. The loop adds none, so one context serves all the
    // rows.
    const NodeEvalContext context = MakeNodeEvalContext(At(Consumer("auto")), graph);
    for (const auto& [id, port, expected] : cases)
    {
        const Node* source = graph.GetNodeById(id);
        VisitedNodes visited;
        const std::optional<GraphValue> evaluated = context.EvaluateNodeOutput(source, id, port, visited);
        EXPECT_EQ(evaluated ? evaluated->ToText() : "none", expected) << id << " " << port;
        // A source may have no held value, which is fine. Where it has one, it must match the
        // evaluated value in kind as well as in text, since a reader may take either.
        if (const GraphValue* held = context.HeldOutput(source, port))
        {
            ASSERT_TRUE(evaluated) << id;
            EXPECT_EQ(held->kind, evaluated->kind) << id;
            EXPECT_EQ(held->ToText(), evaluated->ToText()) << id;
        }
    }
    // The everyday sources are read where they are held.
    EXPECT_TRUE(context.HeldOutput(&At(heldFloat), "value"));
    EXPECT_TRUE(context.HeldOutput(&At(call), "out_Plus"));
    // The call holds an int 3 but its result is read as a float, "3.000000", so the held value
    // cannot be handed out as it is.
    EXPECT_FALSE(context.HeldOutput(&At(intCall), "out_Times"));
}

TEST_F(PinResolution, GetNodeReadsTheRegistryAtEachUseLocalFirst)
{
    static int global;
    static std::string local = "local";
    RegisterVariable("watched", &global, VarType::Int);
    graph.CreateRegistryVariableNode("watched", GetVarRegistry().at("watched"), false);
    const int get = graph.nodes.back().id;
    const int node = Consumer("string");
    Feed(get, node, "in");

    // Set only after the node was made and linked, so a value copied at either step would still be
    // 0.
    global = 7;
    EXPECT_EQ(TextAt(node, "in"), "7");
    // The same name now exists in both places. The graph runtime's variable wins without any
    // change to the node.
    g_graphRuntime.variables.RegisterVariable("watched", &local, VarType::String);
    EXPECT_EQ(TextAt(node, "in"), "local");
}

} // namespace
