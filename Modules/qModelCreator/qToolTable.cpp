/*
 * Describes each tool mode in one constant row and finds the row for the current mode. Flags and
 * functions that a row does not name stay false or null, so callers have to test a function before
 * they call it. A new mode needs a row here, or it behaves like `ToolMode::None`.
 */
#include "qToolTable.h"

#include "tools/qCrossSection.h"
#include "tools/qMeasureTools.h"
#include "tools/qOrientTool.h"
#include "tools/qTextTool.h"
#include "tools/qUndercutMap.h"

#include <algorithm>

namespace
{

// clang-format off
constexpr ToolDefinition kTools[] = {
    {.mode = ToolMode::None,            .name = "None"},
    {.mode = ToolMode::Positional,      .name = "Positional"},
    {.mode = ToolMode::Normals,         .name = "Normals"},
    {.mode = ToolMode::BoundsMeasure,   .name = "BoundsMeasure", .update = UpdateBoundsTool, .leave = ResetBoundsTool},
    {.mode = ToolMode::Block,           .name = "Block", .previewsEdit = true,
     .update = UpdateUndercutMap, .leave = ResetUndercutMap},

    {.mode = ToolMode::Pontic,          .name = "Pontic",          .previewsEdit = true, .hidesTransformGizmo = true},
    {.mode = ToolMode::OrientToFace,    .name = "OrientToFace",    .hidesTransformGizmo = true, .click = LayOnFace},
    {.mode = ToolMode::MeasureDistance, .name = "MeasureDistance", .hidesTransformGizmo = true,
     .update = UpdateDistanceTool, .click = AddDistancePoint, .leave = ResetDistanceTool},
    {.mode = ToolMode::Text,            .name = "Text",            .previewsEdit = true, .hidesTransformGizmo = true,
     .update = UpdateTextTool, .click = PlaceTextAnchor, .leave = ResetTextTool},
    {.mode = ToolMode::CrossSection,    .name = "CrossSection",    .hidesTransformGizmo = true,
     .update = UpdateCrossSectionTool, .leave = LeaveCrossSectionTool},

    {.mode = ToolMode::Cut,             .name = "Cut",       .editsMesh = true},
    {.mode = ToolMode::PaintTool,       .name = "PaintTool", .editsMesh = true},
    {.mode = ToolMode::Paint,           .name = "Paint",     .editsMesh = true},
    {.mode = ToolMode::Plate,           .name = "Plate",     .editsMesh = true},
    {.mode = ToolMode::Deform,          .name = "Deform",    .editsMesh = true},
    {.mode = ToolMode::Simplify,        .name = "Simplify",  .editsMesh = true},
    {.mode = ToolMode::Repair,          .name = "Repair",    .editsMesh = true},
};
// clang-format on

} // namespace

// Reads the global mode at each call, so calls before and after a mode change give different rows.
// The reference points into the static table and stays valid.
const ToolDefinition& CurrentTool()
{
    // Searches by value, because the rows do not follow the enumerator numbers: CrossSection is 14
    // but stands at index 9.
    const auto found = std::ranges::find(kTools, current_tool_Mode, &ToolDefinition::mode);
    // The `None` row must stay first, since it is the fallback. A mode of 16, which has no
    // enumerator, ends up here and so has no functions to run.
    return found == std::end(kTools) ? kTools[0] : *found;
}
