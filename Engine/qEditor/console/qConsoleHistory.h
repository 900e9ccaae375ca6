#pragma once

#include "qLogger.h"

#include <imgui.h>

#include <array>

class IUIContext;

/// The console's view of the logger's history, and the choice of the levels that it lists.
class ConsoleHistory
{
public:
    static constexpr std::size_t kLevelCount = static_cast<std::size_t>(LogLevel::DESTROY) + 1;

    ConsoleHistory() { m_shown.fill(true); }

    /// The lines, each in its level's colour and wrapped at the width. Follows new ones until the user scrolls up.
    void Draw(IUIContext& ui, const ImVec2& size) const;

    /// The contents of the "Log Filters" window.
    void DrawFilters(IUIContext& ui);

private:
    std::array<bool, kLevelCount> m_shown;
};
