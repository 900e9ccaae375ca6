#include "qViewportClick.h"

#include "qInput.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <optional>
#include <utility>

namespace
{

/// How many pixels a hand may slip during a click.
constexpr double kClickSlack = 4.0;

/// Where the left button went down, for as long as that can still become a click.
std::optional<glm::dvec2> pressPosition;

} // namespace

void ClaimViewportClick()
{
    pressPosition.reset();
}

bool TrackViewportButton(int button, int action)
{
    if (button != kMouseLeft)
        return false;
    if (action == kActionRelease)
        return std::exchange(pressPosition, std::nullopt).has_value();

    glm::dvec2& position = pressPosition.emplace();
    GetCursorPosition(&position.x, &position.y);
    return false;
}

void TrackViewportCursor(double x, double y)
{
    if (pressPosition && glm::distance(*pressPosition, glm::dvec2(x, y)) > kClickSlack)
        pressPosition.reset();
}
