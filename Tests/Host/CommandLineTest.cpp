/*
 * Checks how ParseCommandLine turns arguments into an action, an optional workspace, an optional
 * frame count and a list of models, and that wrong input raises a UsageError naming the culprit.
 */
#include "qCommandLine.h"

#include <gmock/gmock.h>

namespace
{

using Arguments = std::vector<std::string_view>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives the braced lists in the tests a definite type.
CommandLine Parse(const Arguments& arguments)
{
    return ParseCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsRunTheDefaultWorkspaceWithoutEnd)
{
    const CommandLine parsed = Parse({});
    EXPECT_EQ(parsed.action, CommandLine::Action::Run);
    EXPECT_FALSE(parsed.workspace);
    EXPECT_FALSE(parsed.quitAfterFrames);
    EXPECT_TRUE(parsed.models.empty());
}

// Both spellings of an option, in any position, give the same result. The value is split off at
// the first equals sign, so "--workspace=w=1" yields "w=1". The path "/b.obj" is absolute already
// and stays as it is.
TEST(CommandLine, OptionsMixWithModelsAndPathsBecomeAbsolute)
{
    const std::filesystem::path here = std::filesystem::current_path();
    for (const Arguments& arguments : {Arguments{"a.stl", "--workspace", "w=1", "--quit-after", "3", "/b.obj"},
                                       Arguments{"--quit-after=3", "a.stl", "/b.obj", "--workspace=w=1"}})
    {
        const CommandLine parsed = Parse(arguments);
        EXPECT_EQ(parsed.workspace, here / "w=1");
        EXPECT_EQ(parsed.quitAfterFrames, 3);
        EXPECT_THAT(parsed.models, ElementsAre(here / "a.stl", "/b.obj"));
    }
}

// Help is honoured even though an unknown option follows it. After a bare "--", the same word is a
// model path.
TEST(CommandLine, HelpAndVersionWinUnlessTheOptionsHaveEnded)
{
    EXPECT_EQ(Parse({"a.stl", "--help", "--bad"}).action, CommandLine::Action::ShowHelp);
    EXPECT_EQ(Parse({"--version"}).action, CommandLine::Action::ShowVersion);
    EXPECT_THAT(Parse({"--", "--help"}).models, ElementsAre(std::filesystem::absolute("--help")));
}

TEST(CommandLine, ABadArgumentIsNamed)
{
    // "--workspace=" has an empty value, and the following "w" must not be taken in its place.
    // Numbers must be digits to the end, not negative, and small enough: 99999999999 exceeds a
    // 32-bit int.
    const std::pair<Arguments, std::string> cases[] = {
        {{"--workspaces", "w"}, "unknown option '--workspaces'"},
        {{"--workspace"}, "--workspace needs a value"},
        {{"--workspace=", "w"}, "--workspace needs a value"},
        {{"--quit-after", "3x"}, "not '3x'"},
        {{"--quit-after", "-1"}, "not '-1'"},
        {{"--quit-after", "99999999999"}, "not '99999999999'"},
        {{""}, "path is empty"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Parse(bad.first); }, ThrowsMessage<UsageError>(HasSubstr(bad.second)));
}

} // namespace
