#include "qEditorGlobals.h"

#include "ui/DefaultUIContext.h"

// Lives as long as the process. `UIEditor` creates and destroys the context behind it.
IUIContext* g_UIContext = new DefaultUIContext;

lua::State g_luaState;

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
