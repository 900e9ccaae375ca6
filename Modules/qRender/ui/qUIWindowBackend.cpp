/*
 * Runs the window's side of a Dear ImGui frame. NewFrame sets the time step and the pixel scale
 * and renews the font texture; Draw renders the finished data and then updates the cursor. A Dear
 * ImGui context and a current OpenGL context must exist from construction to destruction.
 */
#include "ui/qUIWindowBackend.h"

#include "qWindow.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace
{

/// Dear ImGui refuses a frame that took no time.
constexpr double kShortestFrame = 1e-6;

int GlfwCursorShape(ImGuiMouseCursor shape)
{
    switch (shape)
    {
    case ImGuiMouseCursor_TextInput:
        return GLFW_IBEAM_CURSOR;
    case ImGuiMouseCursor_ResizeNS:
        return GLFW_VRESIZE_CURSOR;
    case ImGuiMouseCursor_ResizeEW:
        return GLFW_HRESIZE_CURSOR;
    case ImGuiMouseCursor_Hand:
        return GLFW_HAND_CURSOR;
    // The diagonal, move-all and not-allowed shapes end up here as an arrow.
    default:
        return GLFW_ARROW_CURSOR;
    }
}

} // namespace

UIWindowBackend::UIWindowBackend(std::shared_ptr<Window> window)
    : m_window(std::move(window)), m_lastFrameTime(glfwGetTime())
{
    if (!ImGui_ImplOpenGL3_Init("#version 330 core"))
        throw std::runtime_error("Cannot start the UI: OpenGL did not load");

    ImGuiIO& io = ImGui::GetIO();
    io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
    // Without captures the lambdas convert to the plain function pointers that ImGuiIO holds.
    // GLFW's clipboard needs no window, hence the null.
    io.SetClipboardTextFn = [](void*, const char* text) { glfwSetClipboardString(nullptr, text); };
    io.GetClipboardTextFn = [](void*) { return glfwGetClipboardString(nullptr); };
}

UIWindowBackend::~UIWindowBackend()
{
    ImGui_ImplOpenGL3_Shutdown();
    // Shapes that were never shown are still null, which glfwDestroyCursor ignores.
    for (GLFWcursor* cursor : m_cursors)
        glfwDestroyCursor(cursor);
}

void UIWindowBackend::NewFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    const double now = glfwGetTime();
    io.DeltaTime = static_cast<float>(std::max(now - m_lastFrameTime, kShortestFrame));
    m_lastFrameTime = now;

    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(m_window->Handle(), &width, &height);
    // Pixels per UI unit: a framebuffer 2560 wide over a display size of 1280 gives 2. DisplaySize
    // must be filled before this, as FeedUIDisplaySize does.
    io.DisplayFramebufferScale = {static_cast<float>(width) / io.DisplaySize.x,
                                  static_cast<float>(height) / io.DisplaySize.y};

    // On its first call this creates the OpenGL objects, font texture included, so the check below
    // acts only on later rebuilds.
    ImGui_ImplOpenGL3_NewFrame();
    if (!io.Fonts->TexID) // the atlas was rebuilt
    {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

void UIWindowBackend::Draw(ImDrawData& data)
{
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    ShowCursorShape(ImGui::GetMouseCursor());
}

ImVec2 UIWindowBackend::ContentScale() const
{
    ImVec2 scale;
    glfwGetWindowContentScale(m_window->Handle(), &scale.x, &scale.y);
    return scale;
}

void UIWindowBackend::ShowCursorShape(ImGuiMouseCursor shape)
{
    // None is -1 and must not reach the array index below; the cursor then stays as it was.
    if (shape == m_cursorShape || shape == ImGuiMouseCursor_None)
        return;
    if (!m_cursors[shape])
        m_cursors[shape] = glfwCreateStandardCursor(GlfwCursorShape(shape));
    glfwSetCursor(m_window->Handle(), m_cursors[shape]);
    m_cursorShape = shape;
}
