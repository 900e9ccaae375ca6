#include "qUIScale.h"

#include "qEditor.h"
#include "qEditorGlobals.h"
#include "ui/IUIContext.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <utility>

namespace
{

/// The display that layouts are designed for.
const ImVec2 kReferenceSize{1280.0f, 720.0f};
constexpr float kSmallestScale = 0.75f;
constexpr float kLargestScale = 2.0f;

ImVec2 g_lastDisplaySize{-1.0f, -1.0f};
glm::ivec2 g_lastWindowSize{0, 0};

} // namespace

void UpdateUIScale()
{
    ImGuiIO& io = g_UIContext->GetIO();
    if (std::exchange(g_lastDisplaySize, io.DisplaySize) == io.DisplaySize)
        return;

    const ImVec2 scale = io.DisplaySize / kReferenceSize;
    g_canvas.scale.x = std::clamp(scale.x, kSmallestScale, kLargestScale);
    g_canvas.scale.y = std::clamp(scale.y, kSmallestScale, kLargestScale);
    g_canvas.uiScale = std::min(g_canvas.scale.x, g_canvas.scale.y);

    // The window's size changes before the display's, so the metrics were last set with the previous scale.
    ScaleStyleMetrics();

    // Stretched text would blur, so the font is rebuilt at its new size.
    io.FontGlobalScale = 1.0f;
    g_UIContext->ReloadFontWithScale(g_canvas.uiScale);
}

void ScaleStyleMetrics()
{
    ImGuiStyle& style = g_UIContext->GetStyle();
    style.WindowPadding = ImVec2(16.0f, 12.0f) * g_canvas.uiScale;
    style.FramePadding = ImVec2(8.0f, 6.0f) * g_canvas.uiScale;
    style.ItemSpacing = ImVec2(10.0f, 8.0f) * g_canvas.uiScale;
    style.ScrollbarSize = 13.0f * g_canvas.uiScale;
    style.GrabRounding = 4.0f * g_canvas.uiScale;
    style.WindowRounding = 0.0f;
    style.FrameRounding = 0.0f;
}

void UIEditor::UpdateWindowSize()
{
    glm::ivec2 size{0, 0};
    g_UIContext->gl_GetWindowSize(&size.x, &size.y);
    if (std::exchange(g_lastWindowSize, size) != size)
        ScaleStyleMetrics();
}
