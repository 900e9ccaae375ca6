#pragma once

#include "ui/qUIMath.h"

#include <imgui.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

/// Numbered rectangles in a uniform grid of square cells, so that those near an area are found without looking at
/// the others. A rectangle that spans many cells, or is not finite, is kept in a list that every query takes whole.
class RectGrid
{
public:
    struct Rect
    {
        ImVec2 min;
        ImVec2 max;

        bool operator==(const Rect&) const = default;
    };

    /// Forgets every rectangle and makes room for items 0 to `itemCount` - 1.
    void Reset(std::size_t itemCount);

    /// Puts an item at `rect`, in place of where it was.
    void Place(std::size_t item, const Rect& rect);

    /// Takes an item out; it is found no more until placed again.
    void Remove(std::size_t item);

    /// Null when the item is not placed.
    const Rect* PlaceOf(std::size_t item) const;

    /// Adds to `found`, once each and in no order, every item whose rectangle may overlap `area`, and maybe others
    /// near.
    void Query(const Rect& area, std::vector<std::size_t>& found) const;

private:
    struct Slot
    {
        Rect rect;
        bool isPlaced = false;
        bool isLong = false;
    };
    struct CellSpan
    {
        int minX, minY, maxX, maxY;
    };

    static std::optional<CellSpan> SpanOf(const Rect& rect);
    static std::uint64_t Key(int x, int y);
    void ForEachCell(const CellSpan& span, const auto& visit) const;
    void Take(std::size_t item);

    std::vector<Slot> m_slots;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
    std::vector<std::size_t> m_long;

    // So that a query reports an item that lies in several cells once.
    mutable std::vector<std::uint32_t> m_seenIn;
    mutable std::uint32_t m_query = 0;
};
