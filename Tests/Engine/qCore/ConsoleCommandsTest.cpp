/*
 * Feeds command lines to ExecuteCommand and checks what is logged and what is stored.
 * InitBuiltInCommands supplies get, set and listvars, which work on variables registered by
 * address, so a test can also read its local afterwards. TakeLog empties the log it returns, so
 * each check sees just the messages since the one before.
 */
#include "CoreTest.h"
#include "qConsoleCommands.h"

using namespace testing;
using namespace ConsoleCommands;

namespace
{
using Commands = CoreTest;
using Words = std::vector<std::string>;

TEST_F(Commands, TheLongestNameWinsAndGetsTheRemainingWords)
{
    // StrictMock fails the test on an unexpected call, so a line that reaches the wrong command
    // cannot go unnoticed.
    StrictMock<MockFunction<void(const Words&)>> spawn;
    StrictMock<MockFunction<void(const Words&)>> spawnBox;
    RegisterCommand("spawn", spawn.AsStdFunction());
    RegisterCommand("spawn box", spawnBox.AsStdFunction());
    EXPECT_CALL(spawnBox, Call(ElementsAre("3")));
    EXPECT_CALL(spawn, Call(ElementsAre("ball", "4")));

    // This line splits into spawn, box and 3; the two-word name matches and its handler gets just
    // "3". "spawn ball 4" falls back to the one-word name with "ball" and "4".
    ExecuteCommand("  spawn \t box 3\n");
    ExecuteCommand("spawn ball 4");
    ExecuteCommand(" \t");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Commands, ACommandMayReplaceItself)
{
    // The handler replaces its own registration and then reads its capture, so the running
    // function must outlive the entry it came from.
    RegisterCommand("once", [farewell = std::string(64, 'x')](const Words&) {
        RegisterCommand("once", [](const Words&) { throw std::logic_error("again"); });
        LOG.String(farewell);
    });
    ExecuteCommand("once");
    EXPECT_THAT(TakeLog(), ElementsAre(std::string(64, 'x')));
    EXPECT_THROW(ExecuteCommand("once"), std::logic_error);
}

TEST_F(Commands, GetAndSetAnswerEveryLineWithOneMessage)
{
    bool flag = true;
    int count = 0;
    float tiny = 1e-7f;
    std::string name;
    Vec2 size;
    RegisterVariable("flag", &flag, VarType::Bool);
    RegisterVariable("count", &count, VarType::Int);
    RegisterVariable("tiny", &tiny, VarType::Float);
    RegisterVariable("name", &name, VarType::String);
    RegisterVariable("size", &size, VarType::Vec2);
    InitBuiltInCommands();

    const auto at = [](int line) {
        return "File: qConsoleCommands, Line: " + std::to_string(line) + " | Description: ";
    };
    // Order matters, since each get shows what earlier lines left: count is still 12 after "1.5"
    // and "abc" are refused.
    const std::pair<std::string, std::string> dialogue[] = {
        {"set flag yes", at(117) + "Failed to convert value for: flag (bool) cannot take \"yes\""},
        {"get flag ignored", "flag = true"},
        {"set flag FALSE", "Set flag = FALSE"},
        {"get flag", "flag = false"},
        {"set count 12", "Set count = 12"},
        {"set count 1.5", at(117) + "Failed to convert value for: count (int) cannot take \"1.5\""},
        {"set count abc", at(117) + "Failed to convert value for: count (int) cannot take \"abc\""},
        {"get count", "count = 12"},
        {"get tiny", "tiny = 1e-07"},
        {"set name two words", "Set name = two"},
        {"get name", "name = two"},
        {"set size 3,4", "Set size = 3,4"},
        {"set size 5", at(117) + "Failed to convert value for: size (vec2) cannot take \"5\""},
        {"get size", "size = "},
        {"get", at(59) + "Usage: get <varName>"},
        {"get x", at(67) + "Variable not found: x"},
        {"set count", at(87) + "Usage: set <varName> <value>"},
        {"set x 1", at(97) + "Variable not found: x"},
        {"Get count", at(41) + "Unknown command: Get"},
    };
    for (const auto& [line, answer] : dialogue)
    {
        ExecuteCommand(line);
        // ElementsAre with a single matcher also demands exactly one message per line.
        EXPECT_THAT(TakeLog(), ElementsAre(answer + " | Value: 0.000000")) << line;
    }
    // Read directly, the variable shows that the refused "5" left 3,4 in place.
    EXPECT_EQ(size, (Vec2{3, 4}));
}

TEST_F(Commands, ListvarsNamesOnlyTheScalarTypes)
{
    InitBuiltInCommands();
    ExecuteCommand("listvars");
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("No registered variables.")));

    std::string name;
    Vec3 position;
    RegisterVariable("name", &name, VarType::String);
    RegisterVariable("position", &position, VarType::Vec3);
    ExecuteCommand("listvars");
    EXPECT_THAT(TakeLog(), UnorderedElementsAre(StartsWith("Registered Variables:"), StartsWith("  name (string)"),
                                                StartsWith("  position ()")));
}
} // namespace
