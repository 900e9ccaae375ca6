/*
 * Trims, splits, cuts, escapes and quotes text byte by byte, without a locale and without state
 * kept between calls. `Utf8Prefix` returns a view into its argument, which must outlive the
 * result; the functions that return strings build new ones. Some functions are steps of others:
 * `TryParseBoolWord` compares what `ToLower` gives, `FileStem` starts from `FileNamePart`, and
 * `CopyToBuffer` lets `Utf8Prefix` choose where to cut.
 */
#include "qText.h"

#include <algorithm>

std::string ToLower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
    {
        // Bytes from 0x80 up lie outside this range whether `char` is signed or not, so the parts
        // of longer UTF-8 letters pass unchanged.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::optional<bool> TryParseBoolWord(std::string_view text)
{
    // Blanks are not trimmed here: " true" gives nothing unless the caller trims it first.
    const std::string word = ToLower(text);
    if (word == "true" || word == "1")
        return true;
    if (word == "false" || word == "0")
        return false;
    return std::nullopt;
}

std::string Trim(std::string_view text, std::string_view characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    // A first kept character exists here, so the search for the last one cannot fail. For "  ab "
    // they are at 2 and 3, which gives a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(kWhiteSpace);
    while (start != std::string_view::npos)
    {
        const std::size_t end = text.find_first_of(kWhiteSpace, start);
        // For a word that ends the text, `end` is `npos`; `substr` clamps the oversized length,
        // and the next search from `npos` finds nothing and ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

std::vector<std::string> SplitList(std::string_view text, char separator)
{
    std::vector<std::string> items;
    for (std::size_t start = 0; start < text.size();)
    {
        // Without the clamp, `npos + 1` would wrap to 0 and start the list over. In "a,,b," the
        // items start at 0, 2 and 3, and the next start, 5, equals the size and ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::string FileNamePart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string LastDotPart(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? "" : std::string(path.substr(dot));
}

std::string FileStem(std::string_view path)
{
    std::string name = FileNamePart(path);
    const std::size_t dot = name.rfind('.');
    // A name such as ".profile" stays whole, and so does "."; the last dot of ".." is at 1, so it
    // needs its own test. "a.tar.gz" becomes "a.tar".
    if (dot != std::string::npos && dot != 0 && name != "..")
        name.erase(dot);
    return name;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    // This also keeps `text[end]` below in range, since `maxBytes` is then a valid index.
    if (text.size() <= maxBytes)
        return text;
    // Back over the continuation bytes (10xxxxxx) of a letter that the cut would split; a letter has at most three.
    constexpr auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t end = maxBytes;
    // `text[end]` is the first byte left out. Cutting the bytes 61 C3 A9 at 2 would leave out A9,
    // a continuation byte, so the cut moves back to 1 and keeps only 61.
    while (end > 0 && maxBytes - end < 3 && isContinuation(text[end]))
        --end;
    // Still standing on a continuation byte means that the text is not valid UTF-8 there, so the
    // cut stays at `maxBytes`.
    return text.substr(0, isContinuation(text[end]) ? maxBytes : end);
}

void CopyToBuffer(std::string_view text, std::span<char> buffer)
{
    if (buffer.empty())
        return;
    // One byte is held back for the NUL; the check for an empty buffer keeps this subtraction from
    // wrapping.
    const std::string_view kept = Utf8Prefix(text, buffer.size() - 1);
    std::ranges::fill(std::ranges::copy(kept, buffer.begin()).out, buffer.end(), '\0');
}

namespace
{
/// The UTF-8 lead byte of U+0080 to U+00BF, among which U+0080 to U+009F are the C1 controls.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;
constexpr unsigned char kDelete = 0x7F;

/// How many bytes of `text` from `at` on make one control character to escape: 0 when none starts there.
std::size_t ControlCharacterAt(std::string_view text, std::size_t at)
{
    // Unsigned, because a negative `char` would compare as less than a space and pass for a
    // control character.
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < ' ' && byte != '\t') || byte == kDelete)
        return 1;
    // C2 85 counts as one control of two bytes, while C2 A9, a printable sign, and a C2 that ends
    // the text give 0.
    if (byte == kC1Lead && at + 1 < text.size())
    {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        return next >= kC1First && next <= kC1Last ? 2 : 0;
    }
    return 0;
}

void AppendEscaped(std::string& out, char c)
{
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    constexpr int kNibble = 4;
    constexpr unsigned char kLowNibble = 0xF;
    if (c == '\n')
        out += "\\n";
    else if (c == '\r')
        out += "\\r";
    else
    {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHexDigits[byte >> kNibble];
        out += kHexDigits[byte & kLowNibble];
    }
}
} // namespace

std::string EscapeControlCharacters(std::string_view text)
{
    std::string out;
    // `out` already covers everything before `copied`, so plain runs are appended in one go. For
    // a, line feed, b, the "a" and the escape are appended at index 1, `copied` becomes 2, and "b"
    // follows after the loop.
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t length = ControlCharacterAt(text, at);
        if (length == 0)
        {
            ++at;
            continue;
        }
        out.append(text.substr(copied, at - copied));
        for (std::size_t i = 0; i < length; ++i)
            AppendEscaped(out, text[at + i]);
        at += length;
        copied = at;
    }
    // Each escape moves `copied` past at least one byte, so 0 means that nothing was escaped.
    if (copied == 0)
        return std::string(text);
    out.append(text.substr(copied));
    return out;
}

std::string QuoteLuaString(std::string_view text)
{
    std::string quoted = "\"";
    quoted.reserve(text.size() + 2);
    for (const char c : text)
    {
        switch (c)
        {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        // A raw line feed or carriage return would break off a quoted Lua string, so both are
        // written as escapes.
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}
