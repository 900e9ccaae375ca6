/*
 * Tests the console on two levels. Some tests pass a line straight to the execution or completion
 * function, and the others type and click in the drawn console, frame by frame. The fixture
 * registers a command, two functions of one name and a variable, and the calls leave their words
 * in g_calls, so a test can tell what ran and with what. The console answers through the global
 * log, which Execute empties first and then reads.
 */
#include "console/qConsole.h"
#include "console/qConsoleLine.h"
#include "qConsoleCommands.h"
#include "qEditor.h"
#include "registry/qFunctionRegistry.h"
#include "support/editor/EditorTest.h"
#include "ui/qUIScopes.h"

#include <GLFW/glfw3.h>
#include <imgui_internal.h>

#include <array>
#include <typeinfo>

namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Texts = std::vector<std::string>;

// Keeps its content from one test to the next, so a check means something only after a call that
// should have replaced it.
Texts g_calls;

struct ConsoleTest : EditorTest
{
    ConsoleTest()
    {
        ConsoleCommands::RegisterCommand("zzJump", [](const Texts& words) { g_calls = words; });
        // Two functions share a name and differ in parameter count. Their results differ as well,
        // a number and a bool, so the log tells which one ran.
        for (const std::uint64_t count : {1, 2})
        {
            const auto invoker = [count](const Texts& words) {
                g_calls = words;
                return count == 2 ? VariantValue::FromBool(true) : VariantValue::FromNumber(1.0f);
            };
            GetFunctionRegistry().push_back({.name = "zzCall", .paramCount = count, .invoker = invoker});
        }
        // The console uses the part after the dot, "fizz", as the short name.
        RegisterVariable("drink.fizz", &fizz, VarType::Int);
        *Var::debugMode = true;
        driver.SetDraw([this] { console.DrawConsole(); });
        driver.Frames(2);
    }

    // The registry was given the address of fizz, so the entry must go before the fixture does.
    ~ConsoleTest() override { GetVarRegistry().erase("drink.fizz"); }

    /// What the line logs, without the number that follows each message.
    static Texts Execute(const std::string& line)
    {
        LOG.ClearLogs();
        ExecuteConsoleLine(line);
        Texts messages;
        // Without the marker, find returns npos and substr keeps the whole message.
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

    /// Clicks into the line and runs each of `lines` with Enter, each typed right after the Enter before it.
    void RunOneAfterAnother(std::initializer_list<const char*> lines)
    {
        driver.Click("##Input");
        driver.Frames(2);
        for (const char* line : lines)
        {
            driver.Type(line);
            driver.Tap(UIKey::Enter);
        }
    }

    int fizz = 1;
    Console console;
};

TEST_F(ConsoleTest, AVariableIsShownAndSetByItsShortName)
{
    // The equals sign and the blanks around it are optional, and "fizz 4 5" takes the first word
    // and ignores the rest.
    for (const auto& [line, value] : {std::pair{"fizz \t= 2", 2}, {"fizz=3", 3}, {"fizz 4 5", 4}, {"fizz = 6 ", 6}})
    {
        EXPECT_THAT(Execute(line), ElementsAre(StartsWith("Set fizz = "))) << line;
        EXPECT_EQ(fizz, value) << line;
    }
    // The whole text must be an int: "7th" and "7.5" are refused, not read as 7.
    for (const char* line : {"fizz = many", "fizz = 7th", "fizz 7.5"})
        EXPECT_THAT(Execute(line), ElementsAre(HasSubstr("Invalid value for variable: fizz (int) cannot take")))
            << line;
    // The full name is not accepted, only the short one.
    EXPECT_THAT(Execute("drink.fizz 7"), ElementsAre(HasSubstr("Unknown command: drink.fizz")));
    EXPECT_THAT(Execute("fizz"), ElementsAre("fizz = 6"));
    // An equals sign with nothing behind it shows the value and does not clear it.
    EXPECT_THAT(Execute("fizz =  "), ElementsAre("fizz = 6"));
}

TEST_F(ConsoleTest, EveryTypeIsShownAsItIsTyped)
{
    // `storage` is the lambda's own copy and is registered by address, so the entry has to be
    // erased before the lambda returns.
    const auto check = [](auto storage, const std::string& typed, const std::string& shown) {
        RegisterVariable("probe", &storage, VarTypeOf<decltype(storage)>());
        Execute("probe = " + typed);
        EXPECT_THAT(Execute("probe"), ElementsAre("probe = " + shown));
        GetVarRegistry().erase("probe");
    };
    check(true, "FALSE", "false");
    check(false, "True", "true");
    // Floats are shown with six significant digits, so 1234567 comes out rounded.
    check(0.0f, "1234567", "1.23457e+06");
    // Only the first equals sign separates name and value, and later ones belong to the text.
    check(std::string(), "a = б", "a = б");
    check(std::vector<int>(), "1, 3", "1,3");
    check(std::vector<float>(), "0.5, 2", "0.5,2");
    // Lists of texts keep empty entries and inner blanks, while the number lists above lose the
    // blank after a comma.
    check(std::vector<std::string>(), ",a,b c", ",a,b c");
    check(Vec2(), "1,2.5", "1,2.5");
    check(Vec3(), "1,2,3", "1,2,3");
    // Two numbers do not make a Vec3, so the initial zeros stay.
    check(Vec3(), "1,2", "0,0,0");
}

TEST_F(ConsoleTest, AValueThatTheTypeCannotReadIsRefusedAndChangesNothing)
{
    // Starts as true, because a text misread as false would otherwise leave no trace.
    bool wireframe = true;
    RegisterVariable("probe.wired", &wireframe, VarType::Bool);
    EXPECT_THAT(Execute("wired = banana"),
                ElementsAre(AllOf(HasSubstr("Invalid value for variable: wired (bool) cannot take \"banana\""),
                                  Not(HasSubstr("Set ")))));
    EXPECT_TRUE(wireframe);
    // The message repeats the word as typed, 0, and not the value it stands for.
    EXPECT_THAT(Execute("wired 0"), ElementsAre("Set wired = 0"));
    EXPECT_FALSE(wireframe);
    GetVarRegistry().erase("probe.wired");
}

TEST_F(ConsoleTest, AFunctionIsChosenByItsArgumentCountAndAnythingElseIsACommand)
{
    // One word selects the one-parameter function, whose number is not shown in the log.
    EXPECT_THAT(Execute("zzCall a"), ElementsAre("zzCall(...) executed"));
    // The double blank makes no empty argument, so two words are counted and the other function
    // runs.
    EXPECT_THAT(Execute("zzCall  a b"), ElementsAre("zzCall(...) returned true"));
    EXPECT_THAT(g_calls, ElementsAre("a", "b"));
    // No zzCall takes zero arguments, so the line is tried as a command, and there is none of that
    // name.
    EXPECT_THAT(Execute("zzCall"), ElementsAre(HasSubstr("Unknown command: zzCall")));
    EXPECT_THAT(Execute("zzJump high"), ElementsAre("Executed command: zzJump high"));
    // A command receives the words after its name, without the name itself.
    EXPECT_THAT(g_calls, ElementsAre("high"));
    EXPECT_THAT(Execute(""), IsEmpty());
}

TEST_F(ConsoleTest, AnArgumentThatItsParameterCannotReadIsRefusedAndTheFunctionIsNotCalled)
{
    const auto invoker = [](const Texts& words) {
        g_calls = words;
        return VariantValue::FromNumber(0.0f);
    };
    const std::vector<FunctionRecord> saved = GetFunctionRegistry();
    // Unlike zzCall, this record states its parameter types, and these are what the words are
    // checked against.
    GetFunctionRegistry().push_back({.name = "zzPaint",
                                     .paramCount = 3,
                                     .invoker = invoker,
                                     .paramNames = {"color", "on", "count"},
                                     .paramTypes = {typeid(Vec3).name(), typeid(bool).name(), typeid(int).name()}});
    // `call` is what the function receives: bools are passed on in one spelling, so TRUE becomes
    // "true" and 0 becomes "false". A refusal names the parameter, its type and the offending
    // word.
    const struct
    {
        const char* line;
        const char* refusal; ///< Empty when the call goes through.
        Texts call;
    } cases[] = {
        {"zzPaint 0.2,0.4,1 TRUE 7", "", {"0.2,0.4,1", "true", "7"}},
        {"zzPaint 1,2,3 0 -3", "", {"1,2,3", "false", "-3"}},
        {"zzPaint a,b 1 7", "color (vec3) cannot take \"a,b\"", {}},
        {"zzPaint 1,2 1 7", "color (vec3) cannot take \"1,2\"", {}},
        {"zzPaint 1,2,3 yes 7", "on (bool) cannot take \"yes\"", {}},
        {"zzPaint 1,2,3 1 7x", "count (int) cannot take \"7x\"", {}},
    };
    for (const auto& [line, refusal, call] : cases)
    {
        // A mark that no call writes: if it is still there afterwards, the function was not run.
        g_calls = {"not called"};
        if (*refusal)
        {
            EXPECT_THAT(Execute(line), ElementsAre(HasSubstr(std::string("zzPaint was not called: ") + refusal)))
                << line;
            EXPECT_THAT(g_calls, ElementsAre("not called")) << line;
        }
        else
        {
            EXPECT_THAT(Execute(line), ElementsAre("zzPaint(...) executed")) << line;
            EXPECT_EQ(g_calls, call) << line;
        }
    }
    // Takes zzPaint out again, so that later tests find the registry as it was.
    RestoreFunctionRegistry(saved);
}

TEST_F(ConsoleTest, TheFirstWordIsCompletedFromCommandsThenVariablesThenFunctions)
{
    // Only the first word counts, and the blank before it is skipped. zzCall appears twice, once
    // for each record.
    EXPECT_THAT(CompleteConsoleLine(" zz more"),
                ElementsAre("[script] zzJump", "[var] fizz", "[func:args] zzCall", "[func:args] zzCall"));
    // Commands and functions match from their first letter, so "zJump" finds nothing, while "zz"
    // did find fizz by its end. The part before the dot, "drink", is not searched.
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
    // Enter on a chosen completion puts it into the line and closes the list, without running
    // anything.
    EXPECT_FALSE(driver.Has("[var] fizz"));
    // Goes on behind the completed name, which makes the line "fizz = 42".
    Type(" = 42");
    driver.Tap(UIKey::Enter);
    EXPECT_EQ(fizz, 42);

    Type("zz");
    driver.Click("[func:args] zzCall", 1);
    // A clicked completion must give the keyboard back to the line. The word is not ASCII, so it
    // also shows that such text arrives whole.
    Type(" їжак");
    driver.Tap(UIKey::Enter);
    EXPECT_THAT(g_calls, ElementsAre("їжак"));
}

TEST_F(ConsoleTest, TheLineKeepsEveryKeyTypedRightAfterEnter)
{
    RunOneAfterAnother({"zzJump a", "zzJump b"});
    EXPECT_THAT(g_calls, ElementsAre("b"));

    // Enter and the next line's keys come in before one frame is drawn.
    for (const int action : {kActionPress, kActionRelease})
        g_inputQueue.Push(KeyEvent{GLFW_KEY_ENTER, 0, action, 0});
    // The letters are plain ASCII, so each char is a complete text event.
    for (const char letter : std::string_view("zzJump c"))
        g_inputQueue.Push(TextEvent{static_cast<unsigned char>(letter)});
    g_inputQueue.Push(KeyEvent{GLFW_KEY_ENTER, 0, kActionPress, 0});
    g_inputQueue.Push(KeyEvent{GLFW_KEY_ENTER, 0, kActionRelease, 0});
    // Everything was queued before the first of these frames, so they have to work it off in order
    // without dropping a key.
    driver.Frames(8);
    EXPECT_THAT(g_calls, ElementsAre("c"));
    EXPECT_TRUE(driver.ui().GetIO().WantTextInput) << "The line has kept the keyboard";
}

TEST_F(ConsoleTest, UpAndDownWithoutCompletionsBringBackTheLinesThatRan)
{
    RunOneAfterAnother({"fizz = 5", "zzJump x"});
    // The keys lead to "zzJump x", then "fizz = 5", stay there as it is the oldest, go down to
    // "zzJump x" and up to "fizz = 5" again. The 0 typed next makes it 50.
    for (const UIKey key : {UIKey::UpArrow, UIKey::UpArrow, UIKey::UpArrow, UIKey::DownArrow, UIKey::UpArrow})
        driver.Tap(key);
    EXPECT_FALSE(driver.Has("[var] fizz")) << "A line brought back offers no completions";
    driver.Type("0");
    driver.Tap(UIKey::Enter);
    EXPECT_EQ(fizz, 50);

    driver.Tap(UIKey::UpArrow);
    // Going down past the newest line leaves the field empty, so the next command is typed into a
    // clean line.
    driver.Tap(UIKey::DownArrow);
    driver.Type("zzJump y");
    driver.Tap(UIKey::Enter);
    EXPECT_THAT(g_calls, ElementsAre("y"));
}

TEST_F(ConsoleTest, EscClosesTheCompletionsAndLeavesTheLineAsItIs)
{
    driver.Click("##Input");
    Type("zzJump a"); // What the field holds when it takes the keyboard again below: Esc used to bring it back.
    driver.ClickAt({1000, 600});
    driver.Click("##Input");
    driver.Frames(2);
    // Six backspaces remove "Jump a" and leave "zz", which brings up the completions.
    for (int i = 0; i < 6; ++i)
        driver.Tap(UIKey::Backspace);
    EXPECT_TRUE(driver.Has("[script] zzJump"));

    driver.Tap(UIKey::Escape);
    EXPECT_FALSE(driver.Has("[script] zzJump"));
    // The line must still hold "zz" for this to give "zzJump b". Had Esc restored the earlier
    // text, it would read "zzJump aJump b".
    driver.Type("Jump b");
    driver.Tap(UIKey::Enter);
    EXPECT_THAT(g_calls, ElementsAre("b"));
}

TEST_F(ConsoleTest, EnterInAnotherFieldLeavesTheLineAlone)
{
    std::array<char, 32> other{};
    // Draws a second window with a field of its own next to the console, so that the keyboard can
    // move between them.
    driver.SetDraw([&] {
        console.DrawConsole();
        driver.ui().SetNextWindowPos({700, 400});
        const ScopedWindow window(driver.ui(), "Other");
        driver.ui().InputText("##other", other.data(), other.size());
    });
    driver.Click("##Input");
    Type("fizz = 9");
    driver.Click("##other");
    // Emptied after the typing, so any message found below would come from the Enter in the other
    // field.
    LOG.ClearLogs();
    driver.Type("12");
    driver.Tap(UIKey::Enter);
    // The console's line holds a complete assignment, yet fizz keeps its initial 1.
    EXPECT_EQ(fizz, 1);
    EXPECT_THAT(LOG.GetLogs(), IsEmpty());
    EXPECT_STREQ(other.data(), "12");
}

TEST_F(ConsoleTest, ALongLineWrapsAtTheWindowsWidth)
{
    LOG.ClearLogs();
    // The text has no blank to break at, so it has to be broken inside the word.
    const std::string message(400, 'w');
    LOG.Error("Cannot read " + message, 0.0, "test", 1);
    // ImGui takes a window's content size from the frame before, so one frame would not be enough.
    driver.Frames(2);
    const ImGuiWindow* history = nullptr;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
    {
        // ImGui builds a child window's name from its parent's name and its own, so only a part of
        // it can be compared.
        if (std::string_view(window->Name).find("ConsoleScroll") != std::string_view::npos)
            history = window;
    }
    ASSERT_NE(history, nullptr);
    // Content no wider than the window could also mean cut text, so the height must show more than
    // three lines as well.
    EXPECT_LE(history->ContentSize.x, history->Size.x);
    EXPECT_GT(history->ContentSize.y, 3 * driver.ui().GetTextLineHeightWithSpacing());
}

TEST_F(ConsoleTest, AHiddenLevelStaysInTheHistory)
{
    LOG.ClearLogs();
    // The %s must appear as it stands, which fails if the message is used as a format.
    LOG.String("100%s");
    driver.Click("F");
    driver.Click("String");
    EXPECT_FALSE(driver.HasText("100%s"));
    driver.Click("All");
    // The entry returns without being logged again, so the filter had only hidden it.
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
        // The inner block ends the editor's life before the checks on g_console and the output.
        UIEditor editor;
        driver.SetDraw([&] { editor.Inputs(); });
        driver.Frame();
        EXPECT_FALSE(driver.Has("Console Panel"));
        driver.Tap(UIKey::GraveAccent);
        EXPECT_TRUE(driver.Has("Console Panel"));

        *Var::debugMode = false;
        LOG.ClearLogs();
        // With debug mode off, the console disappears without another press of its key, and Enter
        // runs nothing.
        driver.Tap(UIKey::Enter);
        EXPECT_FALSE(driver.Has("Console Panel"));
        EXPECT_THAT(LOG.GetLogs(), IsEmpty());
    }
    // The editor's end leaves no console behind, which is why this test creates one at the start
    // when it is missing.
    EXPECT_EQ(g_console, nullptr);
    EXPECT_THAT(output.TakeOut(), AllOf(HasSubstr("Console destroyed"), HasSubstr("Object destroyed @ ")));
}

} // namespace
