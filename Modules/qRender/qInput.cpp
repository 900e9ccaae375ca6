/*
 * Replays one frame's share of the queued events, each going first to the UI and then to the
 * `Handle` overload for its type. `g_cursor` follows the events one by one, so a callback sees the
 * position that belongs to its event. The button flags outlast the frame and turn later moves into
 * orbiting or panning.
 */
#include "qInput.h"

#include "qCamera.h"
#include "qRender.h"
#include "qRenderVariables.h"
#include "qWindow.h"
#include "ui/qUIInput.h"

#include <GLFW/glfw3.h>

#include <cmath>

namespace
{

constexpr float kOrbitDegreesPerPixel = 0.3f;
constexpr float kOrbitSnapDegrees = 15.0f;
constexpr float kZoomPerNotch = 0.88f;

InputCallbacks g_callbacks;
glm::dvec2 g_cursor{0.0};

class CursorController final : public ICursorController
{
public:
    void Hide() override { SetMode(GLFW_CURSOR_HIDDEN); }
    void Show() override { SetMode(GLFW_CURSOR_NORMAL); }
    void GetPosition(double* x, double* y) override { GetCursorPosition(x, y); }

    void SetPosition(double x, double y) override
    {
        // A later move event to this same point then measures no distance, so placing the cursor
        // does not turn the camera.
        g_cursor = {x, y};
        FeedUI(MouseMoveEvent{x, y});
        if (g_window)
            glfwSetCursorPos(g_window, x, y);
    }

private:
    static void SetMode(int mode)
    {
        if (g_window)
            glfwSetInputMode(g_window, GLFW_CURSOR, mode);
    }
};

CursorController g_windowCursor;

} // namespace

ICursorController* g_CursorController = &g_windowCursor;

void RegisterInputCallbacks(const InputCallbacks& callbacks)
{
    g_callbacks = callbacks;
}

void GetCursorPosition(double* x, double* y)
{
    *x = g_cursor.x;
    *y = g_cursor.y;
}

void Input::ProcessInput(GLFWwindow* window, float /*deltaTime*/)
{
    if (window)
        ReadViewSize(window);
    FeedUIDisplaySize();

    for (const InputEvent& event : g_inputQueue.TakeFrame())
    {
        FeedUI(event);
        std::visit([this](const auto& kind) { Handle(kind); }, event);
    }
}

void Input::Handle(const MouseMoveEvent& event)
{
    // Measured before `g_cursor` is overwritten, which happens even while rotation is blocked, so
    // unblocking causes no jump.
    const glm::vec2 moved = glm::dvec2(event.x, event.y) - g_cursor;
    g_cursor = {event.x, event.y};

    if (m_orbiting && !*Var::blockMouseRotation)
    {
        const glm::vec2 turn = moved * kOrbitDegreesPerPixel;
        // Moving 10 pixels right gives a yaw of -3 degrees.
        camera.Orbit(-turn.x, turn.y, *Var::cameraSnap ? kOrbitSnapDegrees : 0.0f);
    }
    if (m_panning && !*Var::blockMouseRotation)
        camera.Pan(moved);

    if (g_callbacks.onMouseMove)
        g_callbacks.onMouseMove(event.x, event.y);
}

void Input::Handle(const MouseButtonEvent& event)
{
    const bool pressed = event.action == kActionPress;
    // Only presses stop here: a drag that ends over the UI must still clear its flag.
    if (pressed && IsMouseOverUI())
        return;

    if (event.button == kMouseRight)
        m_orbiting = pressed;
    else if (event.button == kMouseMiddle)
        m_panning = pressed;

    if (g_callbacks.onMouseClick)
        g_callbacks.onMouseClick(event.button, event.action, event.mods);
}

void Input::Handle(const WheelEvent& event)
{
    // One notch of 1 scales the distance by 0.88, two by 0.7744, and -1 by about 1.136, so
    // opposite notches cancel out.
    if (!IsMouseOverUI() && !*Var::blockMouseScroll)
        camera.Zoom(std::pow(kZoomPerNotch, static_cast<float>(event.y)));
}

void Input::Handle(const KeyEvent& event)
{
    // Releases pass so that a key pressed before a text field took over does not seem held.
    if (g_callbacks.onKey && (event.action == kActionRelease || !IsUITakingText()))
        g_callbacks.onKey(event.key, event.scancode, event.action, event.mods);
}
