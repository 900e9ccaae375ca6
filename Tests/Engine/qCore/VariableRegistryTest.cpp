/*
 * Checks how text becomes the value of a registered variable. The lenient reading, used by
 * SetRegisteredFromString, takes what it can from the start of a text; the strict one, used by
 * AssignTypedText, takes all of it or refuses. Both write through a pointer paired with a VarType,
 * and TraitsOf gives the row of names, default text and readers for that type. The later tests
 * cover typed access, new values for graphs and a graph's own registry.
 */
#include "CoreTest.h"
#include "qVariableText.h"

using namespace testing;

namespace
{
using Variables = CoreTest;

// Registers a local by address, sets it by name and returns it, so a refused text shows up as the
// starting value coming back.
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
    // Starting from true shows that false is really written: the lenient reading does not accept
    // the capitals, yet it still stores a value.
    EXPECT_FALSE(AfterSetting("TRUE", true));
    EXPECT_EQ(AfterSetting<int>(" 42 "), 42);
    EXPECT_EQ(AfterSetting<float>("2.5px"), 2.5f);
    EXPECT_EQ(AfterSetting<std::string>(" a, b "), " a, b ");
    // Elements are read one by one: 3.7 is cut to 3 and " 5x" gives 5, while the word, the empty
    // element and the number too large for an int are skipped.
    EXPECT_THAT(AfterSetting<std::vector<int>>("3.7,abc,,99999999999, 5x"), ElementsAre(3, 5));
    EXPECT_THAT(AfterSetting("", std::vector{1}), IsEmpty());
    // "info" is skipped even though std::stof would read its first three letters as infinity.
    EXPECT_THAT(AfterSetting<std::vector<float>>("1.5abc,info,1e99,-2"), ElementsAre(1.5f, -2.0f));
    // Text elements keep their blanks, and an empty one between commas counts, but the final comma
    // adds none.
    EXPECT_THAT(AfterSetting<std::vector<std::string>>("a, b,,c,"), ElementsAre("a", " b", "", "c"));
    EXPECT_EQ(AfterSetting<Vec3>("1, 2, 3 rest"), (Vec3{1, 2, 3}));
    EXPECT_EQ(AfterSetting<Vec2>("1,2,3"), (Vec2{1, 2}));
}

TEST_F(Variables, ABadTextLeavesTheValue)
{
    int number = 7;
    RegisterVariable("number", &number, VarType::Int);
    SetRegisteredFromString("number", "abc");
    EXPECT_EQ(number, 7);

    // An unknown name is ignored without a message, so the expected error output below has just
    // two lines.
    SetRegisteredFromString("unknown", "1");
    EXPECT_EQ(AfterSetting("1,2", Vec3{7, 8, 9}), (Vec3{7, 8, 9}));
    EXPECT_EQ(output.TakeErr(), "[SetRegisteredFromString] int parse failed for 'number' = \"abc\"\n"
                                "[SetRegisteredFromString] vec3 parse failed for 'v' = \"1,2\"\n");
}

/// The value after a person typed `text` for a variable that held `value`; nothing, and the value kept, on refusal.
template <typename T>
std::optional<T> AfterTyping(const std::string& text, T value = {})
{
    // The copy lets the refusal branch check that a text which was partly read has not changed the
    // value.
    const T before = value;
    if (AssignTypedText({&value, VarTypeOf<T>()}, text))
        return value;
    EXPECT_EQ(value, before) << text;
    return std::nullopt;
}

TEST_F(Variables, ATypedTextIsTakenOnlyWhenAllOfItReadsAsTheType)
{
    // Blanks around a bool or a number are ignored and the case of a bool does not matter, but a
    // string keeps its blanks.
    EXPECT_EQ(AfterTyping<bool>(" True "), true);
    EXPECT_EQ(AfterTyping<bool>("0", true), false);
    EXPECT_EQ(AfterTyping<int>(" -42 "), -42);
    EXPECT_EQ(AfterTyping<float>("2.5e1"), 25.0f);
    EXPECT_EQ(AfterTyping<std::string>(" a, b "), " a, b ");
    EXPECT_EQ(AfterTyping<std::vector<int>>("1, 2,3"), (std::vector{1, 2, 3}));
    EXPECT_EQ(AfterTyping<std::vector<float>>("0.5,-2"), (std::vector{0.5f, -2.0f}));
    EXPECT_EQ(AfterTyping<Vec3>("1, 2, 3 "), (Vec3{1, 2, 3}));

    for (const char* text : {"banana", "yes", "", "2", "truth"})
        EXPECT_EQ(AfterTyping<bool>(text), std::nullopt) << text;
    // The lenient reading would store 6 for "6th" and 1 for "1.5"; here any leftover text means
    // refusal. The start value 7 differs from what these texts could give, so a write would be
    // seen.
    for (const char* text : {"6th", "1.5", "0x10", "2147483648", "", "- 1"})
        EXPECT_EQ(AfterTyping<int>(text, 7), std::nullopt) << text;
    // Infinity and NaN are refused by name, as is 1e39, which is beyond the range of a float.
    for (const char* text : {"2.5px", "inf", "nan", "1e39", "."})
        EXPECT_EQ(AfterTyping<float>(text, 7.0f), std::nullopt) << text;
    // One bad element refuses the whole list, where the lenient reading would drop it and store 1
    // and 3.
    EXPECT_EQ(AfterTyping<std::vector<int>>("1,x,3", {9}), std::nullopt);
    EXPECT_EQ(AfterTyping<std::vector<float>>("1,,3", {9}), std::nullopt);
    for (const char* text : {"1,2", "1,2,3 rest", "1,2,inf"})
        EXPECT_EQ(AfterTyping<Vec3>(text, {7, 8, 9}), std::nullopt) << text;
}

TEST_F(Variables, EveryTypesTextAndDefaultReadBackAsThatType)
{
    // Holds the expected traits of one type and the text of its starting value.
    struct Case
    {
        VarType type;
        const char* name;
        const char* valueType;
        std::string text;
    };
    bool flag = true;
    int whole = -3;
    float number = 2.5f;
    std::string words = "a b";
    std::vector<int> wholes{1, 2};
    std::vector<float> numbers{0.5f};
    std::vector<std::string> texts{"x", "y"};
    // The vectors are plain float arrays passed by address, so the readers and writers must treat
    // the storage as consecutive floats.
    std::array<float, 3> vec3{1, 2, 3};
    std::array<float, 2> vec2{4, 5};
    // The pointers carry no type, so each must stand beside the VarType of what it points to; a
    // wrong pair would be read as the wrong type.
    const std::pair<void*, Case> cases[] = {
        {&flag, {VarType::Bool, "bool", "bool", "true"}},
        {&whole, {VarType::Int, "int", "int", "-3"}},
        {&number, {VarType::Float, "float", "float", "2.5"}},
        {&words, {VarType::String, "string", "string", "a b"}},
        {&wholes, {VarType::IntVector, "int list", "unknown", "1,2"}},
        {&numbers, {VarType::FloatVector, "float list", "unknown", "0.5"}},
        {&texts, {VarType::StringVector, "string list", "unknown", "x,y"}},
        {vec3.data(), {VarType::Vec3, "vec3", "vec3", "1,2,3"}},
        {vec2.data(), {VarType::Vec2, "vec2", "vec2", "4,5"}},
    };
    for (const auto& [storage, expected] : cases)
    {
        const RegisteredVar variable{storage, expected.type};
        const VarTypeTraits& traits = TraitsOf(expected.type);
        EXPECT_STREQ(traits.name, expected.name);
        EXPECT_STREQ(traits.valueType, expected.valueType);
        EXPECT_EQ(VariableText(variable), expected.text) << expected.name;

        // A variable that graphs can hold starts with a text that the strict reading takes.
        const std::string defaultText = traits.defaultText;
        // The lists have the value type "unknown", for which no row is found, so their default
        // text is not tried.
        if (FindValueTypeTraits(traits.valueType))
        {
            EXPECT_TRUE(AssignTypedText(variable, defaultText)) << expected.name;
        }
        // The default may have replaced the starting value, so writing the expected text and
        // reading it back proves a full round trip.
        EXPECT_TRUE(AssignTypedText(variable, expected.text)) << expected.name;
        EXPECT_EQ(VariableText(variable), expected.text) << expected.name;
    }
    EXPECT_EQ(FindValueTypeTraits("unknown"), nullptr);
    EXPECT_EQ(FindValueTypeTraits("vec4"), nullptr);
    // A number outside the enum gets a fallback row, so the caller always has a name to print.
    EXPECT_STREQ(TraitsOf(static_cast<VarType>(99)).name, "unknown");
}

TEST_F(Variables, TypedAccessRefusesMissingNullAndWronglyTypedVariables)
{
    bool flag = false;
    // A variable registered with a null pointer is reported exactly like a name that was never
    // registered.
    RegisterVariable("flag", nullptr, VarType::Int);
    EXPECT_THAT([] { GetRegisteredVarPtr<int>("flag"); },
                ThrowsMessage<std::runtime_error>("Variable not found: flag"));
    EXPECT_THAT([] { GetRegisteredVarPtr<int>("x"); }, ThrowsMessage<std::runtime_error>("Variable not found: x"));

    // Registering the name again replaces the null entry, its type included.
    RegisterVariable("flag", &flag, VarType::Bool);
    EXPECT_EQ(GetRegisteredVarPtr<bool>("flag"), &flag);
    // Asking for the wrong type throws with both type names, so the caller never gets a pointer to
    // storage of another type.
    EXPECT_THAT([] { GetRegisteredVarPtr<std::string>("flag"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("flag is bool, expected string")));
}

/// One text read by both readings of its type's row into a variable that held `kept`: what each stores, or nothing
/// when it refuses, which must leave `kept`.
template <typename T>
struct BothReadings
{
    const char* text;
    std::optional<T> lenient, strict;
};

// Runs each text through both readers from the traits row of T. The returned bool must say whether
// a value is expected, and the variable must then hold that value or else `kept`.
template <typename T>
void ExpectBothReadings(const T& kept, std::initializer_list<BothReadings<T>> cases)
{
    const VarTypeTraits& traits = TraitsOf(VarTypeOf<T>());
    for (const auto& [text, lenient, strict] : cases)
    {
        for (const auto& [read, expected] :
             {std::pair{traits.readLenient, lenient}, std::pair{traits.readStrict, strict}})
        {
            // A fresh copy for each reading keeps the lenient result from hiding what the strict
            // one did.
            T value = kept;
            EXPECT_EQ(read({&value, VarTypeOf<T>()}, text), expected.has_value())
                << traits.name << " \"" << text << '"';
            EXPECT_EQ(value, expected.value_or(kept)) << traits.name << " \"" << text << '"';
        }
    }
}

TEST_F(Variables, EveryTypeHasALenientAndAStrictReadingThatNeitherThrows)
{
    using Ints = std::vector<int>;
    using Floats = std::vector<float>;
    using Texts = std::vector<std::string>;
    const std::nullopt_t no = std::nullopt;
    // For a bool, the lenient reading accepts any of these texts: "yes" is stored as false and
    // reported as read, while the strict one refuses it.
    ExpectBothReadings<bool>(true, {{"1", true, true}, {"TRUE", false, true}, {"yes", false, no}});
    // "2.5" is cut to 2 by the lenient reading alone; a number too large for an int is refused by
    // both.
    ExpectBothReadings<int>(7,
                            {{" 42 ", 42, 42}, {"2.5", 2, no}, {"abc", no, no}, {"", no, no}, {"9999999999", no, no}});
    ExpectBothReadings<float>(7, {{"1e3", 1000.0f, 1000.0f}, {"2.5px", 2.5f, no}, {"fast", no, no}});
    ExpectBothReadings<std::string>("kept", {{" a, b ", " a, b ", " a, b "}, {"", "", ""}});
    // For "1,x,3" the lenient reading stores 1 and 3, while the strict one leaves the 9.
    ExpectBothReadings<Ints>({9}, {{"1, 2", Ints{1, 2}, Ints{1, 2}}, {"1,x,3", Ints{1, 3}, no}});
    ExpectBothReadings<Floats>({9},
                               {{"0.5,-2", Floats{0.5f, -2.0f}, Floats{0.5f, -2.0f}}, {"1.5,x", Floats{1.5f}, no}});
    ExpectBothReadings<Texts>({"kept"}, {{"a,b", Texts{"a", "b"}, Texts{"a", "b"}}});
    ExpectBothReadings<Vec3>(
        {7, 8, 9}, {{"1, 2, 3", Vec3{1, 2, 3}, Vec3{1, 2, 3}}, {"1,2,3 m", Vec3{1, 2, 3}, no}, {"1,2", no, no}});
    ExpectBothReadings<Vec2>({7, 8}, {{"4,5", Vec2{4, 5}, Vec2{4, 5}}, {"4", no, no}});
}

TEST_F(Variables, ANewValueReadLenientlyIsItsTypesDefaultWhereTheTextGivesNone)
{
    // isRead tells a default from a value that was read: "many" gives 0 with false, while "yes" as
    // a bool gives false with true. Type names without a row, such as "boolean", keep the text as
    // a string, which counts as read.
    const struct
    {
        const char* type;
        const char* text;
        VariantValue value;
        bool isRead;
    } cases[] = {
        {"int", "12abc", VariantValue::FromNumber(12), true},
        {"int", "many", VariantValue::FromNumber(0), false},
        {"float", "", VariantValue::FromNumber(0), false},
        {"bool", "yes", VariantValue::FromBool(false), true},
        {"string", "yes", VariantValue::FromString("yes"), true},
        {"vec3", "1,2", VariantValue::FromVec3({}), false},
        {"vec2", "1,2", VariantValue::FromVec2({1, 2}), true},
        {"unknown", "1,2", VariantValue::FromString("1,2"), true},
        {"boolean", "true", VariantValue::FromString("true"), true},
    };
    for (const auto& [type, text, value, isRead] : cases)
    {
        const TextValue read = ReadValueLeniently(type, text);
        EXPECT_EQ(read.value, value) << type << " \"" << text << '"';
        EXPECT_EQ(read.isRead, isRead) << type << " \"" << text << '"';
    }
}

TEST_F(Variables, AGraphRegistryIsApartFromTheGlobalOne)
{
    Vec2 size;
    GraphVariableRegistry locals;
    locals.RegisterVariable("size", &size, VarType::Vec2);
    locals.SetLocalFromString("size", "3,4");
    // One number is too few for a vec2, so 3,4 stays and the refusal is reported under this
    // registry's own setter name.
    locals.SetLocalFromString("size", "5");
    // The global registry has no "size", so this changes nothing and prints nothing.
    SetRegisteredFromString("size", "6,7");
    EXPECT_EQ(size, (Vec2{3, 4}));
    EXPECT_EQ(output.TakeErr(), "[SetLocalFromString] vec2 parse failed for 'size' = \"5\"\n");

    EXPECT_EQ(locals.GetLocalVariable("size")->ptr, &size);
    // Removes the entry only; the variable itself belongs to the test.
    locals.UnregisterVariable("size");
    EXPECT_EQ(locals.GetLocalVariable("size"), nullptr);
}
} // namespace
