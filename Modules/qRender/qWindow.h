#pragma once

#include <array>
#include <cstddef>
#include <memory>

struct GLFWwindow;

/// The one window and its OpenGL context, published as `g_window`. Its events go to `g_inputQueue`.
///
/// The renderer and the UI context both hold it, so whichever goes last can still free its OpenGL objects.
class Window
{
public:
    /// Opens the window, unless it is open. Throws `std::runtime_error` without a display or without OpenGL 3.3.
    static std::shared_ptr<Window> Open();
    /// Null while no window is open.
    static std::shared_ptr<Window> Current();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GLFWwindow* Handle() const { return m_handle; }

    /// The seconds from the last press of `button` in this window, or from the start of the clock before its first
    /// one, to `now`. A press at `now` is then noted. `button` is one of GLFW's mouse buttons.
    double SinceLastPress(int button, bool isPress, double now);

private:
    Window();

    static constexpr std::size_t kMouseButtonCount = 8; ///< GLFW's.

    GLFWwindow* m_handle;
    std::array<double, kMouseButtonCount> m_pressedAt{}; ///< By button, on GLFW's clock.
};

/// Brings `SCR_WIDTH` and `SCR_HEIGHT` up to date. A minimised window keeps its last size.
void ReadViewSize(GLFWwindow* window);
