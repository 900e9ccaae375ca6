/*
 * Picks port colours from a small table and does the vector arithmetic for node drawing.
 */
#include "qNodeSupport.h"

#include <imgui.h>

#include <string_view>
#include <utility>

namespace
{
// Opaque yellow: alpha, green and red are full and blue is zero.
constexpr unsigned int kExecutionColor = 0xFF00FFFF;
constexpr unsigned int kOtherTypeColor = 0xFF969696;
constexpr std::pair<std::string_view, unsigned int> kTypeColors[] = {
    {"float", 0xFF32AAFF}, {"int", 0xFF64C864}, {"string", 0xFFC878C8}, {"bool", 0xFF3C3CB4}, {"char", 0xFFBEA0A0},
};
} // namespace

unsigned int GetPortColor(const std::string& typeName, bool isExecution)
{
    if (isExecution)
        return kExecutionColor;
    for (const auto& [name, color] : kTypeColors)
    {
        // The match is exact and case-sensitive, so "Float" gets the colour for other types.
        if (name == typeName)
            return color;
    }
    return kOtherTypeColor;
}

ImVec2 AddVec2(const ImVec2& a, const ImVec2& b)
{
    return {a.x + b.x, a.y + b.y};
}

ImVec2 SubVec2(const ImVec2& a, const ImVec2& b)
{
    return {a.x - b.x, a.y - b.y};
}

// Spares the square root: (3, 4) and (0, 0) give 25, to be compared with a squared radius.
float LengthSqr(const ImVec2& a, const ImVec2& b)
{
    const ImVec2 difference = SubVec2(a, b);
    return difference.y * difference.y + difference.x * difference.x;
}
