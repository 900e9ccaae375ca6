/*
 * Reads vectors from argument texts for the registered functions. Both parsers share one routine
 * that either fills every component or gives all zeros, so a half-read vector never comes out.
 */
#include "registry/qAutoParser.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace
{

/// `N` numbers between commas and blanks, or all zeros unless the last of them ends the text.
template <std::size_t N>
std::array<float, N> ParseComponents(std::string text)
{
    if (static_cast<std::size_t>(std::ranges::count(text, ',')) < N - 1)
        return {};
    // Must come before `rest` is made, which views this same buffer.
    std::ranges::replace(text, ',', ' ');

    std::array<float, N> components{};
    std::string_view rest = text;
    for (float& component : components)
    {
        std::size_t length = 0;
        const std::optional<float> number = TryParseFloat(rest, &length);
        if (!number)
            return {};
        component = *number;
        rest.remove_prefix(length);
    }
    // "1,2,3,4" passes the comma count but leaves " 4" here, so the result is zeros.
    return rest.empty() ? components : std::array<float, N>{};
}

} // namespace

Vec3 AutoParser<Vec3>::Parse(const std::string& text)
{
    if (text.empty())
        std::cerr << "[AutoParser<Vec3>] Empty input string\n";
    const auto [x, y, z] = ParseComponents<3>(text);
    return {x, y, z};
}

Vec2 AutoParser<Vec2>::Parse(const std::string& text)
{
    const auto [x, y] = ParseComponents<2>(text);
    return {x, y};
}
