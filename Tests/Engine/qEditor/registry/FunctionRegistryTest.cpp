/*
 * Registers small functions in the global function registry and calls them through their
 * text-based invokers. A call goes by name to a record, whose invoker turns the strings into typed
 * arguments, runs the function and wraps the result in a VariantValue. The functions leave their
 * traces in g_calls, which is emptied before each test, while conversion errors are read from the
 * captured output. Registered records are not removed here, so a test that expects a name to be
 * absent needs one that no other test registers.
 */
#include "registry/qAutoFunction.h"
#include "support/CapturedOutput.h"
#include "support/editor/EditorGlobals.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// This log is global because the registered functions are plain functions or lambdas without
// captures and have no other way to report a call.
std::vector<std::string> g_calls;

int Sum(int a, int b)
{
    g_calls.push_back("Sum");
    return a + b;
}

template <typename T>
T Echo(T value)
{
    return value;
}

void Greet(const std::string& name, int times)
{
    g_calls.push_back(name + " x" + std::to_string(times));
}

// The record is used without a null check, so the name must have been registered first.
VariantValue Call(const std::string& name, const std::vector<std::string>& args)
{
    return FindFunctionRecord(name)->invoker(args);
}

class FunctionRegistry : public testing::Test
{
protected:
    FunctionRegistry() { g_calls.clear(); }

    CapturedOutput output;
};

TEST_F(FunctionRegistry, RecordDescribesTheSignature)
{
    AutoFunctionAny("Test_Sum", &Sum, {"a", "b"});
    AutoFunctionAny("Test_Greet", &Greet, {"name", "times"});

    const FunctionRecord& sum = *FindFunctionRecord("Test_Sum");
    EXPECT_EQ(sum.paramCount, 2u);
    EXPECT_EQ(sum.returnType, typeid(int).name());
    EXPECT_THAT(sum.paramNames, ElementsAre("a", "b"));

    const FunctionRecord& greet = *FindFunctionRecord("Test_Greet");
    EXPECT_EQ(greet.returnType, "void");
    // The name parameter is declared as const std::string& but is recorded under the name of plain
    // std::string, as typeid ignores references and outer const.
    EXPECT_THAT(greet.paramTypes, ElementsAre(typeid(std::string).name(), typeid(int).name()));
}

TEST_F(FunctionRegistry, LookupIsExactAndFindsTheFirstRegistration)
{
    EXPECT_EQ(FindFunctionRecord("Test_Twice"), nullptr);
    AutoFunctionAny("Test_Twice", &Sum, {"a", "b"});
    AutoFunctionAny("Test_Twice", &Echo<int>, {"value"});

    // The two records just added are the last two, so end()[-2] is the earlier one. Comparing
    // addresses shows that the lookup stops at the first match.
    EXPECT_EQ(FindFunctionRecord("Test_Twice"), &GetFunctionRegistry().end()[-2]);
    for (const char* name : {"", "test_twice", "Test_Twice "})
        EXPECT_EQ(FindFunctionRecord(name), nullptr) << name;
}

TEST_F(FunctionRegistry, VoidFunctionIsReplacedOnlyByOneOfTheSameParameters)
{
    AutoFunctionN<int>("Test_Void", [](int) { g_calls.push_back("old int"); }, {"n"}, {"i"});
    AutoFunctionN<float>("Test_Void", [](float) { g_calls.push_back("float"); }, {"n"}, {"f"});
    AutoFunctionN<int>("Test_Void", [](int) { g_calls.push_back("new int"); }, {"n"}, {"i"});

    // All three registrations have a record of their own. The third also changed the first, which
    // has the same parameter type, so that one now logs "new int"; the float record in between
    // keeps its function.
    for (const FunctionRecord& record : std::span(GetFunctionRegistry()).last(3))
        record.invoker({"1"});
    EXPECT_THAT(g_calls, ElementsAre("new int", "float", "new int"));
}

TEST_F(FunctionRegistry, EveryTypeTravelsFromTextToResult)
{
    AutoFunctionAny("Test_Int", &Echo<int>, {"v"});
    AutoFunctionAny("Test_Float", &Echo<float>, {"v"});
    AutoFunctionAny("Test_Bool", &Echo<bool>, {"v"});
    AutoFunctionAny("Test_Text", &Echo<std::string>, {"v"});
    AutoFunctionAny("Test_Vec3", &Echo<Vec3>, {"v"});
    AutoFunctionAny("Test_Vec2", &Echo<Vec2>, {"v"});

    // Leading blanks are skipped, reading stops at the first character that does not fit, and the
    // fraction is cut off: " 3.9abc" becomes 3. The next line shows that a function with a result
    // ignores surplus arguments.
    EXPECT_EQ(Call("Test_Int", {" 3.9abc"}), VariantValue::FromNumber(3));
    EXPECT_EQ(Call("Test_Float", {"1.5xyz", "extra"}), VariantValue::FromNumber(1.5f));
    EXPECT_EQ(Call("Test_Bool", {"1"}), VariantValue::FromBool(true));
    EXPECT_EQ(Call("Test_Bool", {"TRUE"}), VariantValue::FromBool(false));
    EXPECT_EQ(Call("Test_Text", {" a b "}), VariantValue::FromString(" a b "));
    EXPECT_EQ(Call("Test_Vec3", {"1,2,3"}), VariantValue::FromVec3({1, 2, 3}));
    EXPECT_EQ(Call("Test_Vec2", {"3,4"}), VariantValue::FromVec2({3, 4}));
    EXPECT_EQ(output.TakeOut(), "");
}

TEST_F(FunctionRegistry, BadArgumentsGiveErrorWithoutACall)
{
    AutoFunctionAny("Test_Sum", &Sum, {"a", "b"});
    // The three cases are too few arguments, text that is no number, and 2147483648, which is one
    // more than a 32-bit int can hold.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"2"}, {"x", "3"}, {"2147483648", "1"}})
    {
        EXPECT_EQ(Call("Test_Sum", args), VariantValue::FromString("error"));
        EXPECT_EQ(output.TakeOut(), "[AutoFunctionAny] error parsing args\n");
    }
    EXPECT_THAT(g_calls, IsEmpty());
}

TEST_F(FunctionRegistry, VoidFunctionNeedsExactlyItsArguments)
{
    AutoFunctionAny("Test_Greet", &Greet, {"name", "times"});
    // A wrong number of arguments, too few or too many, skips a void function without a message.
    // The result is 0 after a proper call as well, so it does not tell whether the function ran.
    Call("Test_Greet", {"few"});
    Call("Test_Greet", {"many", "1", "2"});
    EXPECT_EQ(Call("Test_Greet", {"right", "2"}), VariantValue::FromNumber(0));
    EXPECT_EQ(output.TakeOut(), "");

    EXPECT_EQ(Call("Test_Greet", {"bad", "abc"}), VariantValue::FromNumber(0));
    EXPECT_EQ(output.TakeOut(), "[AutoFunctionN] error parsing args\n");
    EXPECT_THAT(g_calls, ElementsAre("right x2"));
}

TEST_F(FunctionRegistry, WhatAFunctionThrowsStaysInsideTheInvoker)
{
    // The plus sign turns the lambda into a function pointer, from which the template can deduce
    // the signature. An int is thrown because it is no std::exception, so a handler for that type
    // alone would miss it.
    AutoFunctionAny("Test_Throws", +[]() -> int { throw 42; }, {});
    AutoFunctionN<>("Test_Empty", nullptr, {}, {});

    EXPECT_EQ(Call("Test_Throws", {}), VariantValue::FromString("error"));
    EXPECT_EQ(Call("Test_Empty", {}), VariantValue::FromNumber(0));
    EXPECT_EQ(output.TakeOut(), "[AutoFunctionAny] error parsing args\n[AutoFunctionN] error parsing args\n");
}

TEST_F(FunctionRegistry, ArgumentsConvertFromLastToFirst)
{
    AutoFunctionAny("Test_Order", +[](const Vec3&, int) {}, {"v", "n"});
    // The int is converted first and "bad" ends the conversion, so the empty vector text is never
    // looked at and stderr stays empty. With a valid "1" the vector's turn comes and its message
    // appears.
    Call("Test_Order", {"", "bad"});
    EXPECT_EQ(output.TakeErr(), "");
    Call("Test_Order", {"", "1"});
    EXPECT_EQ(output.TakeErr(), "[AutoParser<Vec3>] Empty input string\n");
}

TEST_F(FunctionRegistry, VectorTextNeedsItsCommasAndNothingAfterTheLastNumber)
{
    // Extra commas before a number and blanks in front of it are accepted. After the last number
    // nothing may follow, not even a blank, and any failure gives a zero vector, not the part read
    // so far.
    for (const char* text : {"1,2,3", "1,,2,3", ",1,2,3", "1, 2, 3", "+1,2.0,0.3e1"})
        EXPECT_EQ(AutoParser<Vec3>::Parse(text), (Vec3{1, 2, 3})) << text;
    for (const char* text : {"1,2,3 ", "1,2,3,", "1,2,3,4", "1 2 3", "1,2", "a,b,c", "1x,2,3"})
        EXPECT_EQ(AutoParser<Vec3>::Parse(text), Vec3{}) << text;
    for (const char* text : {"", "5", "3 4", "1,2,3"})
        EXPECT_EQ(AutoParser<Vec2>::Parse(text), Vec2{}) << text;
    EXPECT_EQ(output.TakeErr(), "");
}

} // namespace
