/*
 * Converts between UTF-8 and wide strings with one table of sequence forms that both directions
 * read. Decoding takes characters off the front of a view until it is empty; encoding picks the
 * shortest form that holds a code. The other conversions chain these two, so AnsiToUtf8 decodes
 * and encodes its text again, replacing what is invalid.
 */
#include "platform/qEncoding.h"

#include <algorithm>
#include <string_view>

namespace
{
static_assert(sizeof(wchar_t) == sizeof(char32_t), "A wide character holds a whole code point");

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuationMark = 0x80;

/// A UTF-8 sequence; its index in `kForms` is its number of continuation bytes.
struct Form
{
    unsigned leadMask;
    unsigned leadMark;
    // The lowest code that needs this form. Decoding refuses a lower one as overlong, and encoding
    // chooses the form by it.
    char32_t smallest;
};
constexpr Form kForms[] = {{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, 0x10000}};

bool IsCharacter(char32_t code)
{
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !isSurrogate;
}

bool StartsWithContinuation(std::string_view text)
{
    return !text.empty() && (static_cast<unsigned char>(text.front()) & ~kPayloadMask) == kContinuationMark;
}

unsigned TakeByte(std::string_view& text)
{
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
}

// The bytes E2 82 AC go through 0x2, 0x82 and 0x20AC, the euro sign. At least one byte is taken
// whatever the input, so the caller's loop ends.
char32_t TakeCharacter(std::string_view& text)
{
    const unsigned lead = TakeByte(text);
    const Form* form =
        std::ranges::find_if(kForms, [lead](const Form& f) { return (lead & f.leadMask) == f.leadMark; });
    if (form == std::end(kForms))
        return kReplacement;

    char32_t code = lead & ~form->leadMask;
    for (auto missing = form - kForms; missing > 0; --missing)
    {
        // The byte that does not fit stays in `text` and starts the next character: E2 followed by
        // "A" gives U+FFFD and then "A".
        if (!StartsWithContinuation(text))
            return kReplacement;
        code = code << kPayloadBits | (TakeByte(text) & kPayloadMask);
    }
    return code >= form->smallest && IsCharacter(code) ? code : kReplacement;
}

void AppendCharacter(std::string& text, char32_t code)
{
    std::size_t continuations = std::size(kForms) - 1;
    // Ends at index 0 at the latest, whose smallest code is 0. For 0x20AC it stops at 2, since
    // 0x800 is not above it.
    while (code < kForms[continuations].smallest)
        --continuations;
    text += static_cast<char>(kForms[continuations].leadMark | code >> (kPayloadBits * continuations));
    while (continuations-- > 0)
        text += static_cast<char>(kContinuationMark | (code >> (kPayloadBits * continuations) & kPayloadMask));
}
} // namespace

std::wstring utf8_to_wstring(const std::string& text)
{
    std::wstring wide;
    for (std::string_view rest = text.c_str(); !rest.empty();)
        wide += static_cast<wchar_t>(TakeCharacter(rest));
    return wide;
}

std::string wstring_to_utf8(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t character : std::wstring_view(text.c_str()))
    {
        const auto code = static_cast<char32_t>(character);
        // AppendCharacter does not check its code, so surrogates and values above 0x10FFFF are
        // replaced first.
        AppendCharacter(narrow, IsCharacter(code) ? code : kReplacement);
    }
    return narrow;
}

std::wstring Utf8ToWString(const std::string& text)
{
    return utf8_to_wstring(text);
}

std::string WideToUtf8(const std::wstring& text)
{
    return wstring_to_utf8(text);
}

std::wstring AnsiToWString(const char* text)
{
    return utf8_to_wstring(BufferToString(text));
}

std::string AnsiToUtf8(const char* text)
{
    return wstring_to_utf8(AnsiToWString(text));
}

std::string FixEncoding(const char* text)
{
    return AnsiToUtf8(text);
}

std::string BufferToString(const char* buffer)
{
    return buffer ? buffer : "";
}

void CopyStringToBuffer(char*, std::size_t, const std::string&) {}
