#pragma once

#include "qInput.h"

#include <functional>
#include <memory>

class IMaterialService;
struct GLFWwindow;

/// The window and the 3D view in it. The caller runs GLFW itself: `glfwInit`, `glfwPollEvents`, `glfwSwapBuffers`.
class QRENDER_API Render
{
public:
    Render();
    /// The window stays until the UI context that draws into it is destroyed too.
    ~Render();

    /// Opens the window, places the camera and uploads the UI textures. Throws `std::runtime_error`, with one line
    /// for the user, when there is no display or no OpenGL 3.3. Materials are read from `materialManager`, which
    /// `materialService` feeds.
    void startUp(IMaterialService* materialService);

    /// Draws the scene for one frame.
    void Loop();

    /// True once closing was confirmed or asked for twice, a termination signal came, or the frame limit is reached.
    /// A first request to close the window only sets "showConfirmExitPopup".
    bool ShouldClose();

    Input input;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Null while there is no window.
extern QRENDER_API GLFWwindow* g_window;

/// Called by the engine after every editor frame for as long as it holds a target.
extern QRENDER_API std::function<void()> pendingDeformCallback;

/// Makes `Render::ShouldClose` true once that many frames are drawn. A negative number lifts the limit.
QRENDER_API void SetFrameLimit(long long frames);

/// The service of `materialManager`; null until that has one.
QRENDER_API IMaterialService* GetGlobalMaterialService();
