/*
 * Compares the number parsing, scanning and formatting helpers with their standard library
 * counterparts, then checks the text helpers on file names, quoting, UTF-8 cuts, escapes and name
 * comparison. The standard functions supply the expected results at run time, so those tests hold
 * few numbers of their own. The text helpers are checked against tables written out by hand.
 */
#include "qNumberText.h"
#include "qText.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <random>

using namespace testing;

namespace
{
// Turns a parse into comparable text: the bits of its value or the kind of exception. Comparing
// bits tells -0 from 0, and NaN gets a word because its bits may differ. Widening an int or a
// float to double is exact, so no difference is lost.
template <typename Parse>
std::string Outcome(Parse parse)
{
    try
    {
        const double value = parse();
        return std::isnan(value) ? "nan" : PrintToString(std::bit_cast<std::uint64_t>(value));
    }
    catch (const std::invalid_argument&)
    {
        return "invalid";
    }
    catch (const std::out_of_range&)
    {
        return "out of range";
    }
}

TEST(NumberText, ParsingAgreesWithTheStandardLibrary)
{
    // Each lead is joined to each body, which reaches the edges of the range: "-" with 2147483648
    // is the lowest int, while "-" with 2147483649 is out of range.
    for (const char* lead : {"", " \t\n", "+", "-", "+-", "-+", "++", "- "})
    {
        for (const char* body : {"",           "0",    "12abc",    "010",  "1.5",  ".5",    "5.",         ".",
                                 "1,5",        "1e3",  "1e",       "1e+",  "1e39", "1e-60", "2147483647", "2147483648",
                                 "2147483649", "0x10", "0X1.8p1",  "0x.8", "0x",   "0x.",   "0xinf",      "0x-1",
                                 "0x1p999",    "inf",  "INFINITY", "info", "NaN",  "na",    "abc"})
        {
            const std::string text = std::string(lead) + body;
            // The two parsers differ on the same text: for "0x10", stoi stops at the x and gives
            // 0, while stof reads hexadecimal and gives 16.
            EXPECT_EQ(Outcome([&] { return ParseInt(text); }), Outcome([&] { return std::stoi(text); })) << text;
            EXPECT_EQ(Outcome([&] { return ParseFloat(text); }), Outcome([&] { return std::stof(text); })) << text;
        }
    }
    std::size_t length = 0;
    EXPECT_EQ(TryParseFloat(" +2.5px", &length), 2.5f);
    // The length counts the leading blank: " +2.5" is five characters, and "px" is left over.
    EXPECT_EQ(length, 5U);
    EXPECT_EQ(TryParseInt({}), std::nullopt);
}

TEST(NumberText, ScanningAgreesWithScanf)
{
    for (const char* text : {"1,2,3", " 1, 2,\t3 rest", "1 ,2,3", "(1,2,3)", "1,2", "1,2,", "1,,3", "1e60,-1e-60,3,4"})
    {
        // Both arrays start at 9, so slots that were not filled can be compared too: "1,2" returns
        // 2 and leaves {1, 2, 9}.
        std::array<float, 3> ours{9, 9, 9};
        std::array<float, 3> theirs = ours;
        EXPECT_EQ(ScanFloats(text, ours), std::sscanf(text, "%f,%f,%f", &theirs[0], &theirs[1], &theirs[2])) << text;
        EXPECT_EQ(ours, theirs) << text;
    }
    std::array<float, 2> pair{};
    std::size_t length = 0;
    ScanFloats("1, 2,3", pair, &length);
    // Two slots are full after "1, 2", so reading stops at four characters, before the second
    // comma.
    EXPECT_EQ(length, 4U);
}

TEST(NumberText, FormattingAgreesWithPrintf)
{
    std::vector<double> values = {0.0, -0.0, 0.125, 999999.5, 1e-7, -1.7e308, INFINITY, NAN};
    // The fixed seed repeats the same values on each run. Random bits read as a float also reach
    // tiny numbers, infinities and NaN.
    std::mt19937 random(1);
    while (values.size() < 2000)
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    std::string reused; // Written over by texts both longer and shorter than itself.
    for (const double value : values)
    {
        // The longest case is -1.7e308, with 309 digits before the point in two of the three
        // formats, about 640 characters in all.
        char expected[700];
        std::snprintf(expected, sizeof expected, "%f %.2f %g", value, value, value);
        ASSERT_EQ(FormatFixed(value) + ' ' + FormatFixed(value, 2) + ' ' + FormatGeneral(value), expected);

        const auto single = static_cast<float>(value);
        // AssignFixed is given a float, so only values that survive the narrowing can be compared
        // with the double's text. NaN equals nothing, itself included, and needs its own test.
        if (single == value || std::isnan(value))
        {
            AssignFixed(reused, single);
            ASSERT_EQ(reused, FormatFixed(value)) << expected;
        }
    }
}

TEST(NumberText, TruncationIsDefinedForEveryValue)
{
    // The fraction is dropped before the range counts, so 2147483647.9 still fits. A plain cast of
    // the last three values is undefined in C++; here they all give INT_MIN.
    const std::pair<double, int> cases[] = {
        {-1.9, -1}, {2147483647.9, INT_MAX}, {2147483648.0, INT_MIN}, {-1e30, INT_MIN}, {NAN, INT_MIN}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TruncateToInt(value), expected) << value;
}

TEST(Text, FileNamesEndAtEitherSeparatorAndStemsAtTheLastDot)
{
    // Each row is path, name and stem. A dot in a directory does not count, and neither does a
    // leading dot, so ".hidden" is all stem.
    const std::array<std::string, 3> cases[] = {{"a/b\\c.graph.lua", "c.graph.lua", "c.graph"},
                                                {"dir.old/mesh", "mesh", "mesh"},
                                                {".hidden", ".hidden", ".hidden"},
                                                {"a/..", "..", ".."},
                                                {"a/", "", ""}};
    for (const auto& [path, name, stem] : cases)
    {
        EXPECT_EQ(FileNamePart(path), name);
        EXPECT_EQ(FileStem(path), stem);
    }
}

TEST(Text, LoweringAndQuotingLeaveUtf8Alone)
{
    // '@' and '[' are the neighbours of A and Z in ASCII, so a range that is off by one would
    // change them.
    EXPECT_EQ(ToLower("@AZ[Ж"), "@az[Ж");
    EXPECT_EQ(QuoteLuaString("\"\\\n\r\t'Ж"), R"("\"\\\n\r\t'Ж")");
}

TEST(Text, CutsEndWhereALetterEnds)
{
    // Ж takes two bytes, € three, 😀 four; a lone continuation byte is no letter to keep whole.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"abc", "abc"}, {"abcd", "abc"}, {"abЖ", "ab"}, {"aЖb", "aЖ"},
        {"a€", "a"},    {"€b", "€"},     {"😀", ""},     {"\x80\x80\x80\x80\x80", "\x80\x80\x80"},
    };
    for (const auto& [text, kept] : cases)
    {
        EXPECT_EQ(Utf8Prefix(text, 3), kept) << text;

        // Four bytes hold three of text and the terminator. The 'x' filling exposes any byte after
        // the text that was not set to zero.
        std::array<char, 4> buffer;
        buffer.fill('x');
        CopyToBuffer(text, buffer);
        EXPECT_EQ(std::string_view(buffer.data()), kept) << text;
        EXPECT_TRUE(std::ranges::all_of(std::span(buffer).subspan(kept.size()), [](char c) { return c == '\0'; }));
    }
}
TEST(Text, ControlCharactersAreEscapedAndEverythingElseKept)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the text, where a plain literal would end at it. A
    // backslash already present is not doubled, and a lone \xc2 at the end stays, since no second
    // byte makes it a control.
    const std::pair<std::string, std::string> cases[] = {
        {"plain Ж\t\\n", "plain Ж\t\\n"},
        {"a\nb\r\n", R"(a\nb\r\n)"},
        {"\x1b[31mred\x07"s, R"(\x1b[31mred\x07)"},
        {"nul\0del\x7f"s, R"(nul\x00del\x7f)"},
        // U+009B opens a control sequence on some terminals; U+00A0 and U+00E9 are text.
        {"\xc2\x9b"
         "2J\xc2\xa0\xc3\xa9\xc2",
         R"(\xc2\x9b2J)"
         "\xc2\xa0\xc3\xa9\xc2"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeControlCharacters(text), escaped) << PrintToString(text);
}
} // namespace

TEST(Text, NamesAreTheSameOnlyWhenEveryCharacterIs)
{
    // Views into the middle of longer texts, so that a comparison which read past either end would see the neighbours.
    const std::string text = "<abcdefghijklmnopqrstu>";
    // The 21 letters sit between '<' and '>', so even size + 1 stays inside the text.
    for (std::size_t size = 0; size <= 21; ++size)
    {
        std::string other = text;
        const std::string_view name(text.data() + 1, size);
        EXPECT_TRUE(SameName(name, std::string_view(other.data() + 1, size))) << size;
        EXPECT_FALSE(SameName(name, std::string_view(other.data() + 1, size + 1))) << size;
        // One letter is changed at a time and then restored, so a position the comparison skipped
        // would show up.
        for (std::size_t at = 0; at < size; ++at)
        {
            other[at + 1] = '*';
            EXPECT_FALSE(SameName(name, std::string_view(other.data() + 1, size))) << size << " at " << at;
            other[at + 1] = text[at + 1];
        }
    }
    static_assert(SameName("then0", "then0") && !SameName("then0", "then1"));
}
