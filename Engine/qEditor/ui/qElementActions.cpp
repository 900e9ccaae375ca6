#include "ui/qElementActions.h"

#include "graph/qScriptRunner.h"
#include "qEditorGlobals.h"
#include "qLogger.h"

#include <utility>
#include <vector>

namespace
{

using Actions = std::vector<std::function<void()>>;

/// Where `PerformAction` puts an action. Each `ActionCollector` puts back what it found, so outside every
/// `DrawThenAct` this is as a new process has it and needs no reset of its own.
struct CollectedActions
{
    Actions* current = nullptr; ///< Those of the innermost `DrawThenAct`; null outside of one.
} g_collected;

/// Collects the actions performed during its lifetime.
class ActionCollector
{
public:
    explicit ActionCollector(Actions& actions) : m_outer(std::exchange(g_collected.current, &actions)) {}
    ActionCollector(const ActionCollector&) = delete;
    ActionCollector& operator=(const ActionCollector&) = delete;
    ~ActionCollector() { g_collected.current = m_outer; }

private:
    Actions* m_outer;
};

} // namespace

void DrawThenAct(const std::function<void()>& draw)
{
    Actions actions;
    {
        const ActionCollector collector(actions);
        draw();
    }
    for (const auto& action : actions)
        action();
}

void PerformAction(std::function<void()> action)
{
    if (g_collected.current)
        g_collected.current->push_back(std::move(action));
    else
        action();
}

void RunElementScript(const std::string& script, const std::string& id, bool safeMode, ScriptFailureLine line)
{
    if (script.empty() || id.empty())
        return;
    PerformAction([script, id, safeMode, line] {
        try
        {
            RunLuaScript(script, id, safeMode);
        }
        catch (const std::exception& error)
        {
            LOG.Error(std::string("Lua script failed: ") + error.what(), 0, "qUIElements", static_cast<int>(line));
        }
    });
}

std::optional<lua::Value> CallScriptFunction(const std::string& name)
{
    const lua::Value function = g_luaState.Global(name);
    if (name.empty() || function.IsNil())
        return std::nullopt;

    const lua::Result result = function.Call();
    if (!result)
    {
        ReportScriptError("Script error in " + name + "()", {}, result.error);
        return std::nullopt;
    }
    return result.value;
}

bool ScriptThrottle::Admit(Clock::time_point now)
{
    constexpr std::chrono::milliseconds kPause{150};
    if (std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastRun) <= kPause)
        return false;
    m_lastRun = now;
    return true;
}
