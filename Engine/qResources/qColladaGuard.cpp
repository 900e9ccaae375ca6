#include "qColladaGuard.h"

#include "qNumberText.h"

#include <algorithm>
#include <cstdint>

namespace
{

/// Takes everything up to and including `mark` off the front of `text`, or all of it. Gives what came before the mark.
std::string_view TakeThrough(std::string_view& text, std::string_view mark)
{
    const std::string_view before = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(before.size() + mark.size(), text.size()));
    return before;
}

bool IsPartOfIntegerList(char c)
{
    return (c >= '0' && c <= '9') || c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '-' || c == '+';
}

bool HoldsOnlyIntegers(std::string_view list)
{
    // Some exporters write line ends as character references, such as "&#xA;".
    for (; !list.empty(); TakeThrough(list, ";"))
    {
        if (!std::ranges::all_of(TakeThrough(list, "&#"), IsPartOfIntegerList))
            return false;
    }
    return true;
}

bool IndexListsAreSound(std::string_view mesh)
{
    while (!mesh.empty())
    {
        TakeThrough(mesh, "<p>");
        if (!HoldsOnlyIntegers(TakeThrough(mesh, "<")))
            return false;
    }
    return true;
}

/// The number in an attribute of `tag`, or `fallback` when the tag has no such attribute.
std::int64_t NumberIn(std::string_view tag, std::string_view attribute, int fallback)
{
    TakeThrough(tag, attribute);
    const std::size_t quote = tag.find_first_of("\"'");
    return quote == std::string_view::npos ? fallback : std::max(TryParseInt(tag.substr(quote + 1)).value_or(0), 0);
}

bool AccessorsFitTheirArrays(std::string_view mesh)
{
    while (!mesh.empty())
    {
        std::string_view source = TakeThrough(mesh, "</source>");
        TakeThrough(source, "<float_array");
        const std::string_view array = TakeThrough(source, ">");
        TakeThrough(source, "<accessor");
        const std::string_view accessor = TakeThrough(source, ">");

        const std::int64_t needed =
            NumberIn(accessor, "offset=", 0) + NumberIn(accessor, "count=", 0) * NumberIn(accessor, "stride=", 1);
        if (needed > NumberIn(array, "count=", 0))
            return false;
    }
    return true;
}

} // namespace

std::string GuardColladaFile(std::string_view text)
{
    while (!text.empty())
    {
        TakeThrough(text, "<mesh>");
        const std::string_view mesh = TakeThrough(text, "</mesh>");
        if (!IndexListsAreSound(mesh))
            return "A COLLADA index list holds something other than numbers";
        if (!AccessorsFitTheirArrays(mesh))
            return "A COLLADA array is shorter than its accessor says";
    }
    return {};
}
