#include "CoreTest.h"

using namespace testing;

namespace
{
using Variables = CoreTest;

template <typename T>
T AfterSetting(const std::string& text, T value = {})
{
    RegisterVariable("v", &value, VarTypeOf<T>());
    SetRegisteredFromString("v", text);
    return value;
}

TEST_F(Variables, TextIsParsedByTheRegisteredType)
{
    EXPECT_TRUE(AfterSetting<bool>("1"));
    EXPECT_FALSE(AfterSetting("TRUE", true));
    EXPECT_EQ(AfterSetting<int>(" 42 "), 42);
    EXPECT_EQ(AfterSetting<float>("2.5px"), 2.5f);
    EXPECT_EQ(AfterSetting<std::string>(" a, b "), " a, b ");
    EXPECT_THAT(AfterSetting<std::vector<int>>("3.7,abc,,99999999999, 5x"), ElementsAre(3, 5));
    EXPECT_THAT(AfterSetting("", std::vector{1}), IsEmpty());
    EXPECT_THAT(AfterSetting<std::vector<float>>("1.5abc,info,1e99,-2"), ElementsAre(1.5f, -2.0f));
    EXPECT_THAT(AfterSetting<std::vector<std::string>>("a, b,,c,"), ElementsAre("a", " b", "", "c"));
    EXPECT_EQ(AfterSetting<Vec3>("1, 2, 3 rest"), (Vec3{1, 2, 3}));
    EXPECT_EQ(AfterSetting<Vec2>("1,2,3"), (Vec2{1, 2}));
}

TEST_F(Variables, ABadTextLeavesTheValue)
{
    int number = 7;
    RegisterVariable("number", &number, VarType::Int);
    EXPECT_THROW(SetRegisteredFromString("number", "abc"), std::invalid_argument);
    EXPECT_EQ(number, 7);

    SetRegisteredFromString("unknown", "1");
    EXPECT_EQ(AfterSetting("1,2", Vec3{7, 8, 9}), (Vec3{7, 8, 9}));
    EXPECT_EQ(output.TakeErr(), "[SetRegisteredFromString] vec3 parse failed for 'v' = \"1,2\"\n");
}

TEST_F(Variables, TypedAccessRefusesMissingNullAndWronglyTypedVariables)
{
    bool flag = false;
    RegisterVariable("flag", nullptr, VarType::Int);
    EXPECT_THAT([] { GetRegisteredVarPtr<int>("flag"); },
                ThrowsMessage<std::runtime_error>("Variable not found: flag"));
    EXPECT_THAT([] { GetRegisteredVarPtr<int>("x"); }, ThrowsMessage<std::runtime_error>("Variable not found: x"));

    RegisterVariable("flag", &flag, VarType::Bool);
    EXPECT_EQ(GetRegisteredVarPtr<bool>("flag"), &flag);
    EXPECT_THAT([] { GetRegisteredVarPtr<std::string>("flag"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("flag is bool, expected string")));
}

TEST_F(Variables, AGraphRegistryIsApartFromTheGlobalOne)
{
    Vec2 size;
    GraphVariableRegistry locals;
    locals.RegisterVariable("size", &size, VarType::Vec2);
    locals.SetLocalFromString("size", "3,4");
    locals.SetLocalFromString("size", "5");
    SetRegisteredFromString("size", "6,7");
    EXPECT_EQ(size, (Vec2{3, 4}));
    EXPECT_EQ(output.TakeErr(), "[SetLocalFromString] vec2 parse failed for 'size' = \"5\"\n");

    EXPECT_EQ(locals.GetLocalVariable("size")->ptr, &size);
    locals.UnregisterVariable("size");
    EXPECT_EQ(locals.GetLocalVariable("size"), nullptr);
}
} // namespace
