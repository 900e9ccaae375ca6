/*
 * Defines the state that the editor's windows, graphs and scripts share, and prepares the common
 * Lua state in steps that each take effect once. When both the libraries and the runner functions
 * are in place, the names of the globals are noted, and `Reset` later removes the others.
 */
#include "qEditorGlobals.h"

#include "graph/qScriptApi.h"
#include "qText.h"
#include "ui/DefaultUIContext.h"

#include <iostream>
#include <utility>

// Lives as long as the process. `UIEditor` creates and destroys the context behind it.
IUIContext* g_UIContext = new DefaultUIContext;

EditorLua g_editorLua;
lua::State& g_luaState = g_editorLua.state;

CanvasView g_canvas;

// The limit itself is usable: 0.01 is returned as it is, while 0.005 or 0 gives 1.
float UsableUIScale()
{
    constexpr float kSmallestScale = 0.01f;
    return g_canvas.uiScale < kSmallestScale ? 1.0f : g_canvas.uiScale;
}

bool EditorLua::OpenLibrariesOnce()
{
    if (std::exchange(m_areLibrariesOpen, true))
        return false;
    state.Open({lua::Library::Base, lua::Library::Package, lua::Library::Table});
    NoteGlobalsOnceReady();
    return true;
}

void EditorLua::BindRunnerApiOnce()
{
    if (std::exchange(m_isRunnerApiBound, true))
        return;
    BindRunnerApi(state);
    NoteGlobalsOnceReady();
}

void EditorLua::Reset()
{
    OpenLibrariesOnce();
    BindRunnerApiOnce();
    if (!m_forgetLaterGlobals.IsNil())
        m_forgetLaterGlobals.Call();
}

// Both set-up steps call this, in whichever order they run; the first call returns early and the
// second takes the names.
void EditorLua::NoteGlobalsOnceReady()
{
    if (!m_areLibrariesOpen || !m_isRunnerApiBound)
        return;
    // The script holds `_G` and `next` in locals, so the returned function still works if a later
    // script replaces those globals. Lua allows fields to be set to nil while `next` walks the
    // table.
    const lua::Result made = state.Run(R"(
        local globals, next, kept = _G, next, {}
        for name in next, globals do kept[name] = true end
        return function()
            for name in next, globals do
                if not kept[name] then globals[name] = nil end
            end
        end)",
                                       "EditorLua");
    if (made)
        m_forgetLaterGlobals = made.value;
    else // The editor's destructor resets the state, so this reports rather than throws.
        std::cerr << "[Lua] Cannot note the editor's globals: " << EscapeControlCharacters(made.error) << '\n';
}
