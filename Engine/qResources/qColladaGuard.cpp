#include "qColladaGuard.h"

#include <algorithm>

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

} // namespace

std::string GuardColladaFile(std::string_view text)
{
    while (!text.empty())
    {
        TakeThrough(text, "<mesh>");
        for (std::string_view mesh = TakeThrough(text, "</mesh>"); !mesh.empty();)
        {
            TakeThrough(mesh, "<p>");
            if (!HoldsOnlyIntegers(TakeThrough(mesh, "<")))
                return "A COLLADA index list holds something other than numbers";
        }
    }
    return {};
}
