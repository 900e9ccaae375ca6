/*
 * Checks the C++ wrapper around Lua: how values are read, how errors come back, which libraries
 * are open, and how C++ functions and objects are bound. The fixture holds one state with the base
 * library, a registered Point type and an At function that makes points. Evaluate returns an
 * expression's value and ErrorOf a chunk's message, both under the chunk name "test", which is why
 * messages begin with it. The lifetime test builds its own state, because it has to destroy it
 * halfway.
 */
#include "qLua.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace
{

struct Point
{
    float x = 0;
    float Scaled(float factor) const { return x * factor; }
};

class Lua : public testing::Test
{
protected:
    Lua()
    {
        lua::UserType<Point>(state, "Point").Field("x", &Point::x).Method("Scaled", &Point::Scaled);
        Define("At", [](float x) { return Point{x}; });
    }

    void Define(const char* name, auto function) { state.SetGlobal(name, state.MakeFunction(lua::Bind(function))); }
    std::string ErrorOf(const std::string& code) { return state.Run(code, "test").error; }

    lua::Value Evaluate(const std::string& expression)
    {
        const lua::Result result = state.Run("return " + expression, "test");
        EXPECT_EQ(result.error, "") << expression;
        return result.value;
    }

    lua::State state{lua::Library::Base};
};

TEST_F(Lua, LenientReadingFollowsLuasOwnConversions)
{
    // Zero is true in Lua, unlike in C++. Integers round halves away from zero, so -2.5 gives -3.
    // A whole number too wide for int keeps its low 32 bits, so 4294967303 gives 7, while 1e300
    // fits no Lua integer and gives 0. Text with an embedded zero byte is no number but keeps both
    // bytes.
    const struct
    {
        const char* expression;
        bool truth;
        double number;
        int integer;
        std::string text;
    } cases[] = {
        {"nil", false, 0, 0, ""},
        {"false", false, 0, 0, ""},
        {"0", true, 0, 0, "0"},
        {"3.0", true, 3, 3, "3.0"},
        {"-2.5", true, -2.5, -3, "-2.5"},
        {"(1 << 32) + 7", true, 4294967303.0, 7, "4294967303"},
        {"1e300", true, 1e300, 0, "1e+300"},
        {"' 0x10 '", true, 16, 16, " 0x10 "},
        {"'1\\0'", true, 0, 0, std::string("1\0", 2)},
        {"{}", true, 0, 0, ""},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.expression);
        const lua::Value value = Evaluate(expected.expression);
        EXPECT_EQ(value.ToBool(), expected.truth);
        EXPECT_EQ(value.ToNumber(), expected.number);
        EXPECT_EQ(value.ToInt(), expected.integer);
        EXPECT_EQ(value.ToText(), expected.text);
    }
    // The As functions accept only the exact type, where the To functions convert.
    EXPECT_FALSE(Evaluate("'1'").AsNumber());
    EXPECT_FALSE(Evaluate("1").AsString());
    EXPECT_FALSE(Evaluate("1").AsBool());
}

TEST_F(Lua, TablesAreReadInOrderAndWithoutRunningTheirCode)
{
    // With error as __index, any lookup of a missing key that honours the metatable would raise.
    // Missing keys must therefore be read raw and come back as nil.
    const lua::Value table = Evaluate("setmetatable({ {n = 1}, 'skipped', {n = 2}, key = 3 }, { __index = error })");
    EXPECT_EQ(table.Pairs().size(), 4u);
    ASSERT_EQ(table.Tables().size(), 2u);
    // Tables() leaves out the string and counts from 0, so its entry 1 is the table at Lua index
    // 3. Indexing the value itself uses Lua's own numbering.
    EXPECT_EQ(table.Tables()[1]["n"].ToInt(), 2);
    EXPECT_EQ(table[2].ToText(), "skipped");
    EXPECT_TRUE(table["missing"]["deeper"][1].IsNil());
}

TEST_F(Lua, FailuresComeBackAsResultsThatNameTheChunk)
{
    EXPECT_THAT(ErrorOf("\nx = = 1"), StartsWith("test:2:"));
    EXPECT_EQ(ErrorOf("error('no')"), "test:1: no");
    EXPECT_EQ(ErrorOf("error({})"), "Unknown exception");
    // The addition keeps this from being a tail call, which would loop forever without using up
    // the stack.
    EXPECT_THAT(ErrorOf("local function f() return 1 + f() end f()"), HasSubstr("stack overflow"));
    EXPECT_THAT(state.RunFile("missing.lua").error, HasSubstr("missing.lua"));
    EXPECT_THAT(state.Load("error('no')", "test").value.CallWithTraceback().error, HasSubstr("stack traceback"));
    EXPECT_FALSE(state.Global("missing").Call());
}

TEST_F(Lua, AFileWithAByteOrderMarkLoadsFromDiskAndFromMemory)
{
    const TempDir folder;
    // Lua's own file loader skips a byte order mark but its buffer loader does not, so both routes
    // are tried.
    const std::string code = "\xEF\xBB\xBFreturn 7\r\n";
    WriteTestFile(folder / "seven.lua", code);
    EXPECT_EQ(state.RunFile(folder / "seven.lua").value.ToInt(), 7);
    EXPECT_EQ(state.Run(code, "seven.lua").value.ToInt(), 7);
}

TEST_F(Lua, OnlyTheLibrariesAskedForAreOpen)
{
    // A single open library would make the whole chain true.
    EXPECT_FALSE(Evaluate("math or string or table or package or io or os").ToBool());
    state.Open({lua::Library::Math, lua::Library::String});
    EXPECT_EQ(Evaluate("string.rep('a', math.floor(2.5))").ToText(), "aa");
}

TEST_F(Lua, BoundFunctionsConvertArgumentsAndTurnExceptionsIntoLuaErrors)
{
    Define("Describe", [](const std::string& text, int count, bool flag) {
        return text + "|" + std::to_string(count) + (flag ? "|on" : "|off");
    });
    Define("Nothing", [] { return std::optional<Point>(); });
    Define("Fail", [] { throw std::runtime_error("100%s broken"); });
    Define("FailOddly", [] { throw 1; });

    // The number 12 becomes text, '2.5' is rounded to 3, and 0 counts as true. Missing arguments
    // read like nil, giving empty text, 0 and false.
    EXPECT_EQ(Evaluate("Describe(12, '2.5', 0)").ToText(), "12|3|on");
    EXPECT_EQ(Evaluate("Describe()").ToText(), "|0|off");
    EXPECT_TRUE(Evaluate("Nothing()").IsNil());
    // The percent sign must survive, so the message may not be used as a format string on its way
    // to Lua.
    EXPECT_EQ(ErrorOf("Fail()"), "test:1: 100%s broken");
    EXPECT_EQ(ErrorOf("FailOddly()"), "test:1: Unknown exception");
}

TEST_F(Lua, ObjectsHaveTheirMembersAndRefuseOtherTypes)
{
    Point borrowed{1};
    state.SetGlobal("point", lua::Value::Borrow(borrowed));
    state.SetGlobal("other", std::make_shared<std::vector<int>>());
    // At(2) scaled by 3 is 6. It has to arrive in the C++ object itself, since Lua holds a
    // reference and not a copy.
    EXPECT_EQ(ErrorOf("point.x = At(2):Scaled(3)"), "");
    EXPECT_EQ(borrowed.x, 6);
    EXPECT_EQ(state.Global("point").AsObject<Point>(), &borrowed);

    // Covers a missing self, a self of the wrong type, an unknown member and a finaliser called by
    // hand. Each must raise an error before C++ touches a wrong object.
    for (const char* misuse : {"point.Scaled()", "point.Scaled({})", "point.Scaled(other)", "point.y = 1",
                               "other:Scaled(1)", "getmetatable(point).__gc(point)"})
        EXPECT_NE(ErrorOf(misuse), "") << misuse;
}

TEST(LuaLifetime, ValuesAndObjectsOutliveTheirStateSafely)
{
    const auto shared = std::make_shared<Point>();
    lua::Value table;
    lua::Value function;
    {
        lua::State state{lua::Library::Base};
        // This finaliser runs after those of the object and the function that it uses.
        ASSERT_TRUE(state.Run("keep = setmetatable({}, { __gc = function() Use(point) end })", "test"));
        // Set after keep, because Lua calls finalisers in the reverse order of their marking. One
        // owner is this test and the other is the state, hence the count of 2.
        state.SetGlobal("point", shared);
        state.SetGlobal("Use", state.MakeFunction(lua::Bind([](Point& point) { point.x = 1; })));
        table = state.Run("return { 1 }", "test").value;
        function = state.Global("Use");
        EXPECT_EQ(shared.use_count(), 2);
    }
    EXPECT_EQ(shared.use_count(), 1);
    // Values that outlive the state read as nil, and calling one fails instead of reaching into a
    // closed state.
    EXPECT_TRUE(table.IsNil());
    EXPECT_TRUE(table[1].IsNil());
    EXPECT_FALSE(function.Call());
}

} // namespace
