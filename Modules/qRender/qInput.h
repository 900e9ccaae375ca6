#pragma once

#include "qInputEvents.h"

#include <functional>

struct GLFWwindow;

/// What the editor hears of the mouse and the keys. Any of the three may be empty.
struct InputCallbacks
{
    std::function<void(double x, double y)> onMouseMove;
    /// Hears every release, but no press that lands on the UI.
    std::function<void(int button, int action, int mods)> onMouseClick;
    /// Hears every release, but nothing else while a text field takes the keys.
    std::function<void(int key, int scancode, int action, int mods)> onKey;
};

/// Replaces the callbacks.
QRENDER_API void RegisterInputCallbacks(const InputCallbacks& callbacks);

/// The cursor's position in the window; inside a callback, where it was when that event happened.
QRENDER_API void GetCursorPosition(double* x, double* y);

/// Whether a UI window, and not the scene, has the mouse.
QRENDER_API bool IsMouseOverUI();

class QRENDER_API ICursorController
{
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void SetPosition(double x, double y) = 0;
    virtual void GetPosition(double* x, double* y) = 0;
    virtual ~ICursorController() = default;
};

/// Never null. Without a window it only moves the position that `GetCursorPosition` reports.
extern QRENDER_API ICursorController* g_CursorController;

/// Hands queued events to the UI, the camera and the registered callbacks. The right button orbits, the middle
/// button pans and the wheel zooms; the left button and the keys are the editor's.
class QRENDER_API Input
{
public:
    /// Delivers one frame's events. What a callback throws comes out here, never through GLFW. `window` may be null.
    void ProcessInput(GLFWwindow* window, float deltaTime);

private:
    void Handle(const MouseMoveEvent& event);
    void Handle(const MouseButtonEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent&) {}

    bool m_orbiting = false;
    bool m_panning = false;
};
