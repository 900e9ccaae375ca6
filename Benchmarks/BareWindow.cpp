// The least that a GLFW and Dear ImGui program does to show three frames: what the editor's start is measured against.

#include <epoxy/gl.h>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdlib>

// Opens a window with an OpenGL 3.3 core context, draws three frames of one line of text, and
// takes everything down again. The context is made current before the OpenGL backend starts, since
// that backend works on the current one. Both backends shut down before the Dear ImGui context
// that they are attached to.
int main()
{
    glfwInit();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(1600, 900, "Bare window", nullptr, nullptr);
    if (!window)
        return EXIT_FAILURE;
    glfwMakeContextCurrent(window);

    ImGui::CreateContext();
    // Without a file name Dear ImGui neither reads nor writes window settings, so no run depends
    // on an earlier one.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 330");

    for (int frame = 0; frame < 3; ++frame)
    {
        glfwPollEvents();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        ImGui::Text("Frame %d", frame);
        ImGui::Render();
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glfwSwapBuffers(window);
    }

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
}
