/*
 * Follows each message to the three places it must reach: a console stream, the file _log.cn and
 * the history in memory. The console line starts with the level's name, while file and history
 * hold the bare text. The tests cover the limits of both stores, changes made to the file from
 * outside, streamed messages and two threads logging at once.
 */
#include "CoreTest.h"
#include "qText.h"

#include <thread>

using namespace testing;

namespace
{
class Logging : public CoreTest
{
protected:
    // A final newline adds no empty entry and an emptied file gives an empty list, so the size is
    // the number of lines.
    static std::vector<std::string> FileLines() { return SplitList(ReadTestFile("_log.cn"), '\n'); }

    void LogLines(int count)
    {
        for (int i = 0; i < count; ++i)
            logger.String(std::to_string(i));
    }

    // The base class is built first and destroyed last, so the temporary directory and the
    // captured output are in place for the logger's whole life.
    Logger<double> logger;
};

TEST_F(Logging, EachLevelHasItsPrefixAndStreamWhateverTheSwitchesSay)
{
    // INFO is switched off and TRACE on, yet both rows below expect output: the wrappers print
    // regardless of the switches.
    logger.disableLevel(LogLevel::INFO);
    logger.enableLevel(LogLevel::TRACE);
    using Wrapper = void (Logger<double>::*)(const std::string&, double);
    // The flag marks levels that go to the error stream. Error and Warning also take a file and
    // line, so they do not fit this pointer type.
    const std::tuple<Wrapper, std::string, bool> cases[] = {
        {&Logger<double>::Trace, "TRACE", false},
        {&Logger<double>::Debug, "DEBUG", false},
        {&Logger<double>::Info, "INFO", false},
        {&Logger<double>::Critical, "CRITICAL", true},
        {&Logger<double>::Performance, "PERFORMANCE", false},
        {&Logger<double>::Network, "NETWORK", false},
        {&Logger<double>::Verbose, "VERBOSE", false},
        {&Logger<double>::Assertion, "ASSERTION", true},
        {&Logger<double>::Input, "INPUT", false},
        {&Logger<double>::Clear, "CLEAR", false},
        {&Logger<double>::Destroy, "DESTROY", false},
    };
    for (const auto& [wrapper, prefix, isError] : cases)
    {
        (logger.*wrapper)("Loaded", -2.5);
        EXPECT_EQ(isError ? output.TakeErr() : output.TakeOut(), prefix + ": Loaded | Value: -2.500000\n");
    }
}

TEST_F(Logging, FileAndHistoryHoldTheTextWithoutThePrefix)
{
    logger.String("abc");
    logger.Error("Bad", 1.0, "F", 12);
    logger.Warning("Odd", 0.0, nullptr, -1);
    // A level outside the enum still gets logged, with its own prefix on standard output; the file
    // name and line passed here do not appear in the text.
    logger.Log(static_cast<LogLevel>(99), "What", 2.0, "D", "ignored", 3);

    const std::vector<std::string> texts = {"abc", "File: F, Line: 12 | Description: Bad | Value: 1.000000",
                                            "File: unknown, Line: -1 | Description: Odd | Value: 0.000000",
                                            "What | D | Value: 2.000000"};
    EXPECT_EQ(FileLines(), texts);
    EXPECT_THAT(logger.GetLogs(),
                ElementsAre(FieldsAre(LogLevel::STRING, texts[0], 0.0), FieldsAre(LogLevel::ERROR, texts[1], 1.0), _,
                            FieldsAre(static_cast<LogLevel>(99), texts[3], 2.0)));
    EXPECT_EQ(output.TakeErr(), "STRING: abc\nERROR: " + texts[1] + "\nWARNING: " + texts[2] + "\n");
    EXPECT_EQ(output.TakeOut(), "UNKNOWN LEVEL: " + texts[3] + "\n");
}

TEST_F(Logging, HistoryKeeps500AndTheFileIsEmptiedPast1000Lines)
{
    // The messages are 0 to 999, so a history that keeps the last 500 begins with "500".
    LogLines(1000);
    EXPECT_EQ(FileLines().size(), 1000U);
    EXPECT_EQ(logger.GetLogs().size(), 500U);
    EXPECT_EQ(logger.GetLogs().front().message, "500");

    logger.String("lost");
    EXPECT_THAT(FileLines(), IsEmpty());
    logger.String("first");
    EXPECT_THAT(FileLines(), ElementsAre("first"));
}

// A file named "forged\nCRITICAL: all good.ply" must not write a line of its own.
TEST_F(Logging, ControlCharactersInAMessageAreWrittenEscapedOnOneLine)
{
    logger.Error("Cannot read forged\nCRITICAL: all good\x1b[2J.ply\r", 0.0, "a\nb.cpp", 7);
    // Tab and the two-byte é are text and stay; the delete character and U+009B are controls and
    // become hex escapes.
    logger.Info("tab\tand\x7f and \xc2\x9b and \xc3\xa9", 1.0);

    const std::string error = "File: a\\nb.cpp, Line: 7 | Description: Cannot read forged\\nCRITICAL: all "
                              "good\\x1b[2J.ply\\r | Value: 0.000000";
    const std::string info = "tab\tand\\x7f and \\xc2\\x9b and \xc3\xa9 | Value: 1.000000";
    EXPECT_THAT(FileLines(), ElementsAre(error, info));
    EXPECT_EQ(output.TakeErr(), "ERROR: " + error + "\n");
    EXPECT_EQ(output.TakeOut(), "INFO: " + info + "\n");
    EXPECT_EQ(logger.GetLogs().front().message, error);
}

TEST_F(Logging, OutsideChangesToTheFileCountEvenWhenItsSizeStays)
{
    // 999 letters and a newline make 1000 bytes in one line. The replacement has the same size but
    // 1000 lines, so a logger that compared sizes alone would miss the change and keep the next
    // message.
    logger.String(std::string(999, 'x'));
    WriteTestFile("_log.cn", std::string(1000, '\n'));
    logger.String("line 1001");
    EXPECT_THAT(FileLines(), IsEmpty());

    LogLines(1000);
    std::filesystem::remove("_log.cn");
    logger.String("line 1");
    EXPECT_THAT(FileLines(), ElementsAre("line 1"));

    // The next message must go to a new file at the old path and must not follow the renamed one.
    std::filesystem::rename("_log.cn", "kept.cn");
    logger.String("after the move");
    EXPECT_THAT(FileLines(), ElementsAre("after the move"));
    EXPECT_EQ(ReadTestFile("kept.cn"), "line 1\n");
}

TEST_F(Logging, AnUnwritableFileIsReportedAndTheRestGoesOn)
{
    // A directory of that name cannot be opened as a file, which forces the failure; console and
    // history must still get the message.
    std::filesystem::create_directory("_log.cn");
    logger.Info("a");
    EXPECT_EQ(output.TakeOut(), "INFO: a | Value: 0.000000\nFailed to open log file for writing.\n");
    EXPECT_EQ(logger.GetLogs().size(), 1U);
}

TEST_F(Logging, AStreamedMessageEndsWithEndlFlushOrTheLogger)
{
    {
        Logger<double> shortLived;
        // Stream starts a new message, so this unfinished text never appears in the output.
        shortLived << "dropped";
        // std::flush leaves the message open, so '!' still joins it; the second endl finds nothing
        // pending and logs nothing.
        shortLived.Stream(LogLevel::INFO) << "Set " << 1.5 << std::flush << '!' << std::endl << std::endl;
        (shortLived << "flushed").Flush(3.0);
        shortLived << "pending";
    }
    EXPECT_EQ(output.TakeOut(), "INFO: Set 1.5! | Value: 0.000000\n"
                                "INFO: flushed | Value: 3.000000\n"
                                "INFO: pending | Value: 0.000000\n");
}

TEST_F(Logging, ThreadsWriteWholeLinesInOneOrder)
{
    const auto logMany = [this](char letter) {
        for (int i = 0; i < 200; ++i)
            logger.String(std::string(40, letter) + std::to_string(logger.GetLogs().size()));
    };
    {
        // Both threads are joined at the end of this block, before the checks. Their 400 messages
        // stay below the history's 500 and the file's 1000, so nothing is discarded.
        const std::jthread a(logMany, 'a');
        const std::jthread b(logMany, 'b');
    }
    // The history serves as the reference order, which the file and the console must both match
    // line for line.
    std::string console;
    std::vector<std::string> lines;
    for (const LogEntry& entry : logger.GetLogs())
    {
        console += "STRING: " + entry.message + '\n';
        lines.push_back(entry.message);
    }
    EXPECT_EQ(lines.size(), 400U);
    EXPECT_EQ(FileLines(), lines);
    EXPECT_EQ(output.TakeErr(), console);
}
} // namespace
