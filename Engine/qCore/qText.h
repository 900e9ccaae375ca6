#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
inline constexpr std::string_view kBlanks = " \t";

/// `a == b` for the short names of pins, ports, properties and nodes. A name of up to 16 characters is compared in
/// place, a word or two at a time, which costs less than the library call that comparing strings makes; a longer one is
/// left to that call.
constexpr bool SameName(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    if (a.size() > 2 * sizeof(std::uint64_t))
        return a == b;
    if (!std::is_constant_evaluated())
    {
        // The first and the last word, which may overlap, cover a name of one to two words.
        const auto sameEnds = [&]<typename Word>(Word) {
            const auto word = [](const char* text) {
                Word value;
                std::memcpy(&value, text, sizeof(Word));
                return value;
            };
            const std::size_t last = a.size() - sizeof(Word);
            return ((word(a.data()) ^ word(b.data())) | (word(a.data() + last) ^ word(b.data() + last))) == 0;
        };
        if (a.size() >= sizeof(std::uint64_t))
            return sameEnds(std::uint64_t{});
        if (a.size() >= sizeof(std::uint32_t))
            return sameEnds(std::uint32_t{});
    }
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

/// Lowers ASCII letters only, so UTF-8 stays intact.
QCORE_API std::string ToLower(std::string_view text);

/// `text` without any of `characters` at either end.
QCORE_API std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);

/// The runs of characters between white space; none is empty.
QCORE_API std::vector<std::string> SplitWords(std::string_view text);

/// The items between separators, untrimmed. Empty items count, except a last one: "a,,b," has three and "" none.
QCORE_API std::vector<std::string> SplitList(std::string_view text, char separator = ',');

/// What follows the last slash or backslash.
QCORE_API std::string FileNamePart(std::string_view path);

/// `FileNamePart` without its last extension. A leading dot starts no extension.
QCORE_API std::string FileStem(std::string_view path);

/// The path from its last dot on, such as ".ply", or nothing when it has no dot: the format hint of a file read whole.
QCORE_API std::string LastDotPart(std::string_view path);

/// The longest start of `text` of at most `maxBytes` bytes that does not end inside a UTF-8 letter.
QCORE_API std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

/// Copies as much of `text` into `buffer` as fits with a closing NUL, cut where a UTF-8 letter ends, and fills the
/// rest of `buffer` with NULs. For the fixed buffers that text fields edit.
QCORE_API void CopyToBuffer(std::string_view text, std::span<char> buffer);

/// Whether `name` holds a slash or a backslash, or a NUL, where a path would be cut short.
constexpr bool HasPathSeparator(std::string_view name)
{
    return name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
}

/// Whether `name` names an item inside a folder: not empty, not "." or "..", and without a separator.
constexpr bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && !HasPathSeparator(name);
}

/// True for exactly "true" and "1".
constexpr bool ParseBool(std::string_view text)
{
    return text == "true" || text == "1";
}

/// What a person may type for a bool: "true", "false", "1" or "0", in any case. Nothing for every other text.
QCORE_API std::optional<bool> TryParseBoolWord(std::string_view text);

constexpr const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

/// `text` with its control characters written out, so that text from outside (a path, an importer's message, a
/// script's output) can neither start a line of its own nor steer the terminal: a line feed becomes `\n`, a carriage
/// return `\r`, and each byte of any other control character, the C1 ones included, `\x` and two hex digits (`\x1b`
/// for an escape). Tabs and all other text are kept as they are.
QCORE_API std::string EscapeControlCharacters(std::string_view text);

/// A double-quoted Lua literal that reads back as `text`, byte for byte.
QCORE_API std::string QuoteLuaString(std::string_view text);
