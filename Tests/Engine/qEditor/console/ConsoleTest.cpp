#include "console/qConsole.h"
#include "console/qConsoleLine.h"
#include "qConsoleCommands.h"
#include "qEditor.h"
#include "registry/qFunctionRegistry.h"
#include "support/editor/EditorTest.h"

namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Texts = std::vector<std::string>;

Texts g_calls;

struct ConsoleTest : EditorTest
{
    ConsoleTest()
    {
        ConsoleCommands::RegisterCommand("zzJump", [](const Texts& words) { g_calls = words; });
        for (const std::uint64_t count : {1, 2})
        {
            const auto invoker = [count](const Texts& words) {
                g_calls = words;
                return count == 2 ? VariantValue::FromBool(true) : VariantValue::FromNumber(1.0f);
            };
            GetFunctionRegistry().push_back({.name = "zzCall", .paramCount = count, .invoker = invoker});
        }
        RegisterVariable("drink.fizz", &fizz, VarType::Int);
        *Var::debugMode = true;
        driver.SetDraw([this] { console.DrawConsole(); });
        driver.Frames(2);
    }

    ~ConsoleTest() override { GetVarRegistry().erase("drink.fizz"); }

    /// What the line logs, without the number that follows each message.
    static Texts Execute(const std::string& line)
    {
        LOG.ClearLogs();
        ExecuteConsoleLine(line);
        Texts messages;
        for (const LogEntry& entry : LOG.GetLogs())
            messages.push_back(entry.message.substr(0, entry.message.find(" | Value")));
        return messages;
    }

    void Type(std::string_view text)
    {
        driver.Frames(3); // The focus takes some frames to arrive.
        driver.Type(text);
        driver.Frames(2);
    }

    int fizz = 1;
    Console console;
};

TEST_F(ConsoleTest, AVariableIsShownAndSetByItsShortName)
{
    for (const auto& [line, value] : {std::pair{"fizz \t= 2", 2}, {"fizz=3", 3}, {"fizz 4 5", 4}, {"fizz = 6 ", 6}})
    {
        EXPECT_THAT(Execute(line), ElementsAre(StartsWith("Set fizz = "))) << line;
        EXPECT_EQ(fizz, value) << line;
    }
    for (const char* line : {"fizz = many", "fizz = 7th", "fizz 7.5"})
        EXPECT_THAT(Execute(line), ElementsAre(HasSubstr("Invalid value for variable: fizz (int) cannot take")))
            << line;
    EXPECT_THAT(Execute("drink.fizz 7"), ElementsAre(StartsWith("Executed"), HasSubstr("Unknown command")));
    EXPECT_THAT(Execute("fizz"), ElementsAre("fizz = 6"));
    EXPECT_THAT(Execute("fizz =  "), ElementsAre("fizz = 6"));
}

TEST_F(ConsoleTest, EveryTypeIsShownAsItIsTyped)
{
    const auto check = [](auto storage, const std::string& typed, const std::string& shown) {
        RegisterVariable("probe", &storage, VarTypeOf<decltype(storage)>());
        Execute("probe = " + typed);
        EXPECT_THAT(Execute("probe"), ElementsAre("probe = " + shown));
        GetVarRegistry().erase("probe");
    };
    check(true, "FALSE", "false");
    check(false, "True", "true");
    check(0.0f, "1234567", "1.23457e+06");
    check(std::string(), "a = б", "a = б");
    check(std::vector<int>(), "1, 3", "1,3");
    check(std::vector<float>(), "0.5, 2", "0.5,2");
    check(std::vector<std::string>(), ",a,b c", ",a,b c");
    check(Vec2(), "1,2.5", "1,2.5");
    check(Vec3(), "1,2,3", "1,2,3");
    check(Vec3(), "1,2", "0,0,0");
}

TEST_F(ConsoleTest, AValueThatTheTypeCannotReadIsRefusedAndChangesNothing)
{
    bool wireframe = true;
    RegisterVariable("probe.wired", &wireframe, VarType::Bool);
    EXPECT_THAT(Execute("wired = banana"),
                ElementsAre(AllOf(HasSubstr("Invalid value for variable: wired (bool) cannot take \"banana\""),
                                  Not(HasSubstr("Set ")))));
    EXPECT_TRUE(wireframe);
    EXPECT_THAT(Execute("wired 0"), ElementsAre("Set wired = 0"));
    EXPECT_FALSE(wireframe);
    GetVarRegistry().erase("probe.wired");
}

TEST_F(ConsoleTest, AFunctionIsChosenByItsArgumentCountAndAnythingElseIsACommand)
{
    EXPECT_THAT(Execute("zzCall a"), ElementsAre("zzCall(...) executed"));
    EXPECT_THAT(Execute("zzCall  a b"), ElementsAre("zzCall(...) returned true"));
    EXPECT_THAT(g_calls, ElementsAre("a", "b"));
    EXPECT_THAT(Execute("zzCall"), ElementsAre("Executed command: zzCall", HasSubstr("Unknown command: zzCall")));
    EXPECT_THAT(Execute("zzJump high"), ElementsAre("Executed command: zzJump high"));
    EXPECT_THAT(g_calls, ElementsAre("high"));
    EXPECT_THAT(Execute(""), ElementsAre("Executed command: "));
}

TEST_F(ConsoleTest, TheFirstWordIsCompletedFromCommandsThenVariablesThenFunctions)
{
    EXPECT_THAT(CompleteConsoleLine(" zz more"),
                ElementsAre("[script] zzJump", "[var] fizz", "[func:args] zzCall", "[func:args] zzCall"));
    for (const char* line : {" ", "zJump", "zCall", "drink"})
        EXPECT_THAT(CompleteConsoleLine(line), IsEmpty()) << line;
}

TEST_F(ConsoleTest, TypingGoesOnAfterACompletionAndAfterALineHasRun)
{
    driver.Click("##Input");
    Type("zz");
    for (const UIKey key : {UIKey::UpArrow, UIKey::DownArrow, UIKey::DownArrow, UIKey::Enter})
        driver.Tap(key); // From none to the last of four, round the end, to the second.
    driver.Frame();
    EXPECT_FALSE(driver.Has("[var] fizz"));
    Type(" = 42");
    driver.Tap(UIKey::Enter);
    EXPECT_EQ(fizz, 42);

    Type("zz");
    driver.Click("[func:args] zzCall", 1);
    Type(" їжак");
    driver.Tap(UIKey::Enter);
    EXPECT_THAT(g_calls, ElementsAre("їжак"));
}

TEST_F(ConsoleTest, AHiddenLevelStaysInTheHistory)
{
    LOG.ClearLogs();
    LOG.String("100%s");
    driver.Click("F");
    driver.Click("String");
    EXPECT_FALSE(driver.HasText("100%s"));
    driver.Click("All");
    EXPECT_TRUE(driver.HasText("100%s"));
    driver.Click("Clear Logs");
    EXPECT_THAT(LOG.GetLogs(), IsEmpty());

    driver.ClickAt({1000, 600});
    EXPECT_FALSE(driver.Has("Log Filters"));
}

TEST_F(ConsoleTest, TheGraveKeyShowsItInDebugModeUntilTheEditorGivesItBack)
{
    if (!g_console)
        g_console = consolePool.create(); // An earlier editor of this process took it.
    {
        UIEditor editor;
        driver.SetDraw([&] { editor.Inputs(); });
        driver.Frame();
        EXPECT_FALSE(driver.Has("Console Panel"));
        driver.Tap(UIKey::GraveAccent);
        EXPECT_TRUE(driver.Has("Console Panel"));

        *Var::debugMode = false;
        LOG.ClearLogs();
        driver.Tap(UIKey::Enter);
        EXPECT_FALSE(driver.Has("Console Panel"));
        EXPECT_THAT(LOG.GetLogs(), IsEmpty());
    }
    EXPECT_EQ(g_console, nullptr);
    EXPECT_THAT(output.TakeOut(), AllOf(HasSubstr("Console destroyed"), HasSubstr("Object destroyed @ ")));
}

} // namespace
