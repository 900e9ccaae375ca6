#pragma once

#include "qInput.h"

#include <utility>

/// Stands in front of `g_CursorController` for its lifetime and notes whether the cursor is hidden, which nothing
/// else can tell without a window.
class WatchedCursor final : public ICursorController
{
public:
    WatchedCursor() = default;
    WatchedCursor(const WatchedCursor&) = delete;
    WatchedCursor& operator=(const WatchedCursor&) = delete;
    ~WatchedCursor() override { g_CursorController = m_real; }

    void Hide() override { hidden = true; }
    void Show() override { hidden = false; }
    void SetPosition(double x, double y) override { m_real->SetPosition(x, y); }
    void GetPosition(double* x, double* y) override { m_real->GetPosition(x, y); }

    bool hidden = false;

private:
    ICursorController* m_real = std::exchange(g_CursorController, this);
};
