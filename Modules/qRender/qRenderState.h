#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <set>
#include <string>

// What the commands leave for the renderer. It lives apart from the window, so they work without one.

struct RenderSettings
{
    glm::vec4 clearColor{0.165f, 0.185f, 0.225f, 1.0f};
    glm::vec3 lightColor{1.0f};
    glm::vec3 modelColor{1.0f};
    bool vsync = true;
    std::set<std::string> shadersToReload;
};

struct ClosingState
{
    int requests = 0;   ///< Since the last one was withdrawn.
    bool asked = false; ///< The editor has been told to ask the user.
    bool confirmed = false;
};

inline RenderSettings g_renderSettings;
inline ClosingState g_closing;
