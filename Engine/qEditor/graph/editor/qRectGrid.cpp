/*
 * Finds the rectangles that may lie near an area without checking them all. Place files an item
 * under each square cell its rectangle touches, or in one long list if it is too large or has no
 * finite bounds; Query gathers the items of the area's cells plus that whole list. The results are
 * candidates, not exact overlaps. Reset sets the number of items and must come before any are
 * placed.
 */
#include "graph/editor/qRectGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

/// In canvas units; a view of the canvas covers some tens of cells.
constexpr float kCellSize = 256.0f;

/// A rectangle wider or taller than this many cells is checked by every query instead.
constexpr int kMostCellsAcross = 8;

/// Keeps cell numbers far from the limits of `int`. Clamping keeps overlapping ranges overlapping.
constexpr float kFarthestCell = 1e8f;

// Rounding down keeps cells equally wide on both sides of zero: 255 falls in cell 0, 256 in cell 1
// and -1 in cell -1.
int CellOf(float coordinate)
{
    return static_cast<int>(std::clamp(std::floor(coordinate / kCellSize), -kFarthestCell, kFarthestCell));
}

} // namespace

void RectGrid::Reset(std::size_t itemCount)
{
    m_slots.assign(itemCount, {});
    m_cells.clear();
    m_long.clear();
    m_seenIn.assign(itemCount, 0);
    m_query = 0;
}

void RectGrid::Place(std::size_t item, const Rect& rect)
{
    // The old entries must go first, as they are found through the rectangle that is about to be
    // overwritten.
    Take(item);
    Slot& slot = m_slots[item];
    slot = {rect, true, false};
    const std::optional<CellSpan> span = SpanOf(rect);
    // A width from 0 to 2047 spans cells 0 to 7 and is still filed; reaching 2048 adds a ninth
    // cell and makes the item long.
    if (!span || span->maxX - span->minX >= kMostCellsAcross || span->maxY - span->minY >= kMostCellsAcross)
    {
        slot.isLong = true;
        m_long.push_back(item);
        return;
    }
    ForEachCell(*span, [&](std::uint64_t key) { m_cells[key].push_back(item); });
}

void RectGrid::Remove(std::size_t item)
{
    Take(item);
}

const RectGrid::Rect* RectGrid::PlaceOf(std::size_t item) const
{
    return item < m_slots.size() && m_slots[item].isPlaced ? &m_slots[item].rect : nullptr;
}

void RectGrid::Query(const Rect& area, std::vector<std::size_t>& found) const
{
    const auto take = [&](std::size_t item) {
        // An item filed in several cells is reported once per query. Results are appended, so two
        // queries into one vector can repeat an item.
        if (std::exchange(m_seenIn[item], m_query) != m_query)
            found.push_back(item);
    };
    // Zero marks items not seen yet, so when the counter wraps the marks are cleared and counting
    // restarts at 1.
    if (++m_query == 0)
    {
        std::ranges::fill(m_seenIn, 0);
        m_query = 1;
    }
    for (const std::size_t item : m_long)
        take(item);
    if (const std::optional<CellSpan> span = SpanOf(area))
    {
        ForEachCell(*span, [&](std::uint64_t key) {
            if (const auto cell = m_cells.find(key); cell != m_cells.end())
                std::ranges::for_each(cell->second, take);
        });
    }
}

std::optional<RectGrid::CellSpan> RectGrid::SpanOf(const Rect& rect)
{
    const bool isFinite = std::isfinite(rect.min.x) && std::isfinite(rect.min.y) && std::isfinite(rect.max.x) &&
                          std::isfinite(rect.max.y);
    if (!isFinite || rect.max.x < rect.min.x || rect.max.y < rect.min.y)
        return std::nullopt;
    return CellSpan{CellOf(rect.min.x), CellOf(rect.min.y), CellOf(rect.max.x), CellOf(rect.max.y)};
}

std::uint64_t RectGrid::Key(int x, int y)
{
    // Without the inner casts a negative y would be sign-extended over the half that holds x.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
}

void RectGrid::ForEachCell(const CellSpan& span, const auto& visit) const
{
    for (int x = span.minX; x <= span.maxX; ++x)
        for (int y = span.minY; y <= span.maxY; ++y)
            visit(Key(x, y));
}

void RectGrid::Take(std::size_t item)
{
    Slot& slot = m_slots[item];
    if (!std::exchange(slot.isPlaced, false))
        return;
    if (slot.isLong)
    {
        std::erase(m_long, item);
        return;
    }
    // Items that are not long have a span, and the stored rectangle yields the same cells as when
    // it was placed. Order within a cell carries no meaning, so the last entry fills the gap.
    ForEachCell(*SpanOf(slot.rect), [&](std::uint64_t key) {
        std::vector<std::size_t>& cell = m_cells[key];
        if (const auto found = std::ranges::find(cell, item); found != cell.end())
        {
            *found = cell.back();
            cell.pop_back();
        }
    });
}
