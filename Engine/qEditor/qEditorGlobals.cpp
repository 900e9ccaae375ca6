#include "qEditorGlobals.h"

#include "graph/qScriptApi.h"
#include "ui/DefaultUIContext.h"

#include <stdexcept>
#include <utility>

// Lives as long as the process. `UIEditor` creates and destroys the context behind it.
IUIContext* g_UIContext = new DefaultUIContext;

EditorLua g_editorLua;
lua::State& g_luaState = g_editorLua.state;

ImVec2 g_canvasScale{1.0f, 1.0f};
ImVec2 g_canvasOrigin;
ImVec2 g_lastCanvasScale{1.0f, 1.0f};
ImVec2 g_lastCanvasOrigin;
float g_uiScale = 1.0f;

std::string g_copiedScriptReference;

float UsableUIScale()
{
    constexpr float kSmallestScale = 0.01f;
    return g_uiScale < kSmallestScale ? 1.0f : g_uiScale;
}

bool EditorLua::OpenLibrariesOnce()
{
    if (std::exchange(m_areLibrariesOpen, true))
        return false;
    state.Open({lua::Library::Base, lua::Library::Package, lua::Library::Table});
    return true;
}

void EditorLua::BindRunnerApiOnce()
{
    if (!std::exchange(m_isRunnerApiBound, true))
        BindRunnerApi(state);
}

void EditorLua::Reset()
{
    OpenLibrariesOnce();
    BindRunnerApiOnce();
    if (m_forgetLaterGlobals.IsNil())
    {
        // The names are taken once, so that what the first reset keeps is what every later one keeps.
        const lua::Result made = state.Run(R"(
            local globals, next, kept = _G, next, {}
            for name in next, globals do kept[name] = true end
            return function()
                for name in next, globals do
                    if not kept[name] then globals[name] = nil end
                end
            end)",
                                           "EditorLua::Reset");
        if (!made)
            throw std::logic_error(made.error);
        m_forgetLaterGlobals = made.value;
    }
    m_forgetLaterGlobals.Call();
}
