/*
 * Covers the platform helpers that stand alone: text encoding, processor and memory figures, the
 * built-in font, termination signals and shared libraries. Where possible the input is made up, as
 * sample times or descriptor files in a temporary folder, so that the results are exact. Figures
 * of the live process are only checked against a range.
 */
#include "platform/qCpuSampler.h"
#include "platform/qEmbeddedFont.h"
#include "platform/qEncoding.h"
#include "platform/qSharedLibrary.h"
#include "platform/qSignals.h"
#include "platform/qStatistics.h"
#include "platform/qVideoMemory.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace testing;
using namespace std::chrono_literals;

namespace
{
TEST(Encoding, CharactersOfEveryLengthRoundTrip)
{
    // The characters sit on both sides of each point where UTF-8 needs one more byte, such as
    // U+07FF with two and U+0800 with three, up to the highest code point.
    const std::string narrow = "a\u007F\u0080Ж\u07FF\u0800€\uFFFF\U00010000\U0010FFFF";
    const std::wstring wide = L"a\u007F\u0080Ж\u07FF\u0800€\uFFFF\U00010000\U0010FFFF";
    // Both conversions stop at the first zero character, even when the string goes on.
    EXPECT_EQ(Utf8ToWString(narrow + '\0' + "cut"), wide);
    EXPECT_EQ(WideToUtf8(wide + L'\0' + L"cut"), narrow);
    EXPECT_EQ(FixEncoding(nullptr), "");
}

TEST(Encoding, InvalidSequencesAreReplacedAndWhatFollowsSurvives)
{
    // In order: a lone continuation byte, a byte that UTF-8 never uses, a cut sequence, an
    // overlong form, a surrogate and a value above U+10FFFF. Each gives one replacement character
    // however many bytes it has, and the "z" after a cut sequence is not swallowed.
    for (const std::string bad : {"\x80", "\xFF", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(FixEncoding((bad + "z" + bad).c_str()), "\uFFFDz\uFFFD");
    EXPECT_EQ(WideToUtf8({wchar_t{0xD800}, wchar_t{-1}}), "\uFFFD\uFFFD");
}

TEST(Statistics, ProcessorShareIsTheMeanOfTheLast30Samples)
{
    CpuSampler sampler;
    EXPECT_DOUBLE_EQ(sampler.Sample(6s, 10s), 60.0);
    // No time has passed since the last call, so this gives 0 and is not counted as a sample;
    // otherwise the next mean would be 60 / 3 and not 60 / 2.
    EXPECT_EQ(sampler.Sample(6s, 10s), 0.0);
    for (int idle = 1; idle < 30; ++idle)
        EXPECT_DOUBLE_EQ(sampler.Sample(6s, 10s + idle * 1s), 60.0 / (idle + 1));
    // The 31st sample pushes out the only busy one, so the mean falls from 60 / 30 to 0.
    EXPECT_EQ(sampler.Sample(6s, 100s), 0.0);
    EXPECT_THAT(GetCPU_UsagePercent(), AllOf(Gt(0.0), Le(100.0)));
}

TEST(Statistics, ResidentMemoryGrowsWithWhatIsTouched)
{
    const auto before = GetRAM_MB();
    // Filling the string touches its pages, which is what makes them resident.
    const std::string block(32 << 20, 'x');
    EXPECT_THAT(GetRAM_MB() - before, AllOf(Ge(30U), Lt(400U)));
    EXPECT_EQ(block.find('y'), std::string::npos);
}

TEST(Statistics, VideoMemoryCountsEachClientOfTheFirstAdapterOnce)
{
    const ::TempDir dir;
    WriteTestFile(dir / "0", "pos:\t0\n");
    EXPECT_EQ(ReadVideoMemoryBytes(dir.Path()), 0U);

    const std::string client = "drm-pdev:\t01\ndrm-client-id:\t7\ndrm-memory-vram:\t2048 KiB\ndrm-memory-gtt:\t9 KiB\n";
    // Two descriptors of client 7 count once, with 2048 KiB of vram and without the gtt line.
    // Client 8 adds 3 MiB, and client 9 is on another adapter, which leaves 5 MiB.
    WriteTestFile(dir / "3", client);
    WriteTestFile(dir / "4", client);
    WriteTestFile(dir / "5", "drm-pdev:\t01\ndrm-client-id:\t8\ndrm-resident-vram:\t3 MiB\n");
    WriteTestFile(dir / "6", "drm-pdev:\t02\ndrm-client-id:\t9\ndrm-resident-local0:\t64 MiB\n");
    EXPECT_EQ(ReadVideoMemoryBytes(dir.Path()), 5U << 20);
}

TEST(Font, IsAWholeTrueTypeFile)
{
    EmbeddedFont font;
    ReturnTypeFont(font);
    ASSERT_GT(font.size, 100'000U);
    EXPECT_EQ(std::string(static_cast<const char*>(font.data), 4), std::string("\0\1\0\0", 4));
}

TEST(SignalsDeathTest, BothSignalsSetTheFlagInsteadOfEndingTheProcess)
{
    // Runs in the child process of the death test. raise returns only after the handler has run,
    // so the flag can be read at once; without a handler the signal would end the child and no
    // exit code would be seen.
    const auto exitWithFlagAfter = [](int signal) {
        InstallTerminationHandlers();
        const bool before = IsTerminationRequested();
        std::raise(signal);
        std::_Exit(!before && IsTerminationRequested() ? 0 : 1);
    };
    EXPECT_EXIT(exitWithFlagAfter(SIGINT), ExitedWithCode(0), "");
    EXPECT_EXIT(exitWithFlagAfter(SIGTERM), ExitedWithCode(0), "");
}

TEST(SharedLibraries, GiveTheirFunctionsAndNameWhatIsMissing)
{
    const SharedLibrary maths("libm.so.6");
    EXPECT_EQ(maths.Find<double(double)>("floor")(2.5), 2.0);
    EXPECT_THAT([&] { maths.Find<void()>("absent"); }, ThrowsMessage<std::runtime_error>(HasSubstr("absent")));
    EXPECT_THAT([] { SharedLibrary("/absent.so"); }, ThrowsMessage<std::runtime_error>(HasSubstr("/absent.so")));
}
} // namespace
