#pragma once

// What a click or an edit sets off.

#include "qLuaValue.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

/// Calls `draw`, then the actions that were handed to `PerformAction` meanwhile, in their order.
void DrawThenAct(const std::function<void()>& draw);

/// Runs `action` at the end of the enclosing `DrawThenAct`, or at once outside of one.
///
/// Scripts may add and remove panels, so none may run while a panel is in the middle of being drawn. For the same
/// reason an action should hold copies, not its element.
void PerformAction(std::function<void()> action);

/// The line that the log gives for a script's exception. Fixed, so that it stays the same from build to build.
enum class ScriptFailureLine
{
    Widget = 895,
    ComboOption = 366,
};

/// Runs a graph script as an action, unless `script` or `id` is empty. An exception from it is logged.
void RunElementScript(const std::string& script, const std::string& id, bool safeMode,
                      ScriptFailureLine line = ScriptFailureLine::Widget);

/// The first result of calling the global Lua function `name`. Nothing when there is no such global, or when the call
/// fails, which is reported on standard error.
std::optional<lua::Value> CallScriptFunction(const std::string& name);

/// Keeps a dragged control from running its script on every frame.
class ScriptThrottle
{
public:
    using Clock = std::chrono::steady_clock;

    explicit ScriptThrottle(Clock::time_point start) : m_lastRun(start) {}

    /// True when more than 150 whole milliseconds lie between `now` and the last run, or the start. A true answer
    /// counts as a run at `now`.
    bool Admit(Clock::time_point now);

    /// Counts a run that took place at `now` without asking.
    void Restart(Clock::time_point now) { m_lastRun = now; }

private:
    Clock::time_point m_lastRun;
};
