#pragma once

#include <imgui.h>

#include <array>
#include <memory>

class Window;
struct GLFWcursor;

/// Joins the current Dear ImGui context to the window: clock, clipboard, cursor shapes and OpenGL output.
///
/// It stands in for Dear ImGui's GLFW back end, which polls the input state and so loses what is shorter than a frame.
class UIWindowBackend
{
public:
    explicit UIWindowBackend(std::shared_ptr<Window> window);
    ~UIWindowBackend();
    UIWindowBackend(const UIWindowBackend&) = delete;
    UIWindowBackend& operator=(const UIWindowBackend&) = delete;

    void NewFrame();
    void Draw(ImDrawData& data);
    ImVec2 ContentScale() const;

private:
    void ShowCursorShape(ImGuiMouseCursor shape);

    std::shared_ptr<Window> m_window;
    std::array<GLFWcursor*, ImGuiMouseCursor_COUNT> m_cursors{}; ///< Each made on first use.
    ImGuiMouseCursor m_cursorShape = ImGuiMouseCursor_Arrow;
    double m_lastFrameTime;
};
