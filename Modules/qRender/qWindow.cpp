/*
 * Opens the one GLFW window, makes its OpenGL context current and turns its callbacks into events
 * in g_inputQueue. Window::Open shares an existing window or creates one, and g_openWindow lets
 * others find it without keeping it alive. Close requests are just counted in g_closing, and
 * Render::ShouldClose decides what comes of them.
 */
#include "qWindow.h"

#include "qCamera.h"
#include "qInputEvents.h"
#include "qRender.h"
#include "qRenderState.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

GLFWwindow* g_window = nullptr;

namespace
{

constexpr glm::ivec2 kPreferredSize{1600, 900};

// Weak, so the window closes when its last holder lets go.
std::weak_ptr<Window> g_openWindow;

glm::ivec2 SizeThatFits(GLFWmonitor* monitor)
{
    glm::ivec2 room{0};
    if (monitor)
        glfwGetMonitorWorkarea(monitor, nullptr, nullptr, &room.x, &room.y);
    // Each side is limited by itself: a work area of 1280 by 1000 gives 1280 by 900. Without a
    // usable work area the preferred size stands.
    return room.x > 0 && room.y > 0 ? glm::min(kPreferredSize, room) : kPreferredSize;
}

GLFWwindow* CreateGlfwWindow()
{
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    // Reads the error that the monitor query leaves when GLFW is not initialized. A null monitor
    // alone is no failure here.
    if (glfwGetError(nullptr) == GLFW_NOT_INITIALIZED)
        throw std::runtime_error("Cannot open a window: no display is available");

    // Hints affect windows created after them, so they must come before glfwCreateWindow.
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    const glm::ivec2 size = SizeThatFits(monitor);
    if (GLFWwindow* window = glfwCreateWindow(size.x, size.y, "Quarn Engine", nullptr, nullptr))
        return window;

    const char* reason = nullptr;
    glfwGetError(&reason);
    throw std::runtime_error(std::string("Cannot open a window: OpenGL 3.3 is not available (") +
                             (reason ? reason : "no reason given") + ")");
}

void NoteMouseButton(GLFWwindow*, int button, int action, int mods)
{
    const std::shared_ptr<Window> window = Window::Current();
    const double now = glfwGetTime();
    // Measured as the event arrives, not when the queue is read, so a slow frame does not stretch
    // the time between two clicks. With no current window it counts from the start of the clock,
    // as for a first press.
    const double sincePress = window ? window->SinceLastPress(button, action == GLFW_PRESS, now) : now;
    g_inputQueue.Push(MouseButtonEvent{button, action, mods, sincePress});
}

/// The callbacks only take notes: they are called from C, which no exception may cross.
void ListenTo(GLFWwindow* window)
{
    glfwSetCursorPosCallback(window, [](GLFWwindow*, double x, double y) { g_inputQueue.Push(MouseMoveEvent{x, y}); });
    glfwSetScrollCallback(window, [](GLFWwindow*, double x, double y) { g_inputQueue.Push(WheelEvent{x, y}); });
    glfwSetCharCallback(window, [](GLFWwindow*, unsigned int codePoint) { g_inputQueue.Push(TextEvent{codePoint}); });
    glfwSetMouseButtonCallback(window, NoteMouseButton);
    glfwSetKeyCallback(window, [](GLFWwindow*, int key, int scancode, int action, int mods) {
        g_inputQueue.Push(KeyEvent{key, scancode, action, mods});
    });
    glfwSetWindowCloseCallback(window, [](GLFWwindow* closing) {
        // GLFW has already set its own close flag; clearing it leaves the decision to g_closing.
        glfwSetWindowShouldClose(closing, GLFW_FALSE);
        ++g_closing.requests;
    });

    // A click may come before the first move.
    MouseMoveEvent cursor{};
    glfwGetCursorPos(window, &cursor.x, &cursor.y);
    g_inputQueue.Push(cursor);
}

} // namespace

std::shared_ptr<Window> Window::Open()
{
    std::shared_ptr<Window> window = Current();
    if (!window)
    {
        // The constructor is private, which rules out std::make_shared.
        window.reset(new Window);
        g_openWindow = window;
    }
    return window;
}

std::shared_ptr<Window> Window::Current()
{
    return g_openWindow.lock();
}

Window::Window() : m_handle(CreateGlfwWindow())
{
    g_window = m_handle;
    // The context must be current before the swap interval can be set.
    glfwMakeContextCurrent(m_handle);
    glfwSwapInterval(g_renderSettings.vsync);
    ReadViewSize(m_handle);
    ListenTo(m_handle);
}

Window::~Window()
{
    glfwDestroyWindow(m_handle);
    g_window = nullptr;
}

double Window::SinceLastPress(int button, bool isPress, double now)
{
    static_assert(kMouseButtonCount == GLFW_MOUSE_BUTTON_LAST + 1);
    double& pressedAt = m_pressedAt[static_cast<std::size_t>(button)];
    // Taken before the press is noted, or it would be zero. A release measures but notes nothing:
    // presses at 10.0 and 10.3 with a release at 10.1 give 0.1 for the release and 0.3 for the
    // second press.
    const double since = now - pressedAt;
    if (isPress)
        pressedAt = now;
    return since;
}

void ReadViewSize(GLFWwindow* window)
{
    glm::ivec2 size{0};
    glfwGetWindowSize(window, &size.x, &size.y);
    // Keeps zero out of the globals, for code that divides by the view size.
    if (size.x > 0 && size.y > 0)
    {
        SCR_WIDTH = size.x;
        SCR_HEIGHT = size.y;
    }
}
