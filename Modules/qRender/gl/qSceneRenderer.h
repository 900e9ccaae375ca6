#pragma once

#include "gl/qGpuMesh.h"
#include "gl/qShaderProgram.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

/// Draws the background, `g_scene` and the debug shapes as `camera` sees them. Needs a current OpenGL context for
/// the whole of its life.
class SceneRenderer
{
public:
    SceneRenderer();
    ~SceneRenderer();

    void Draw(const glm::ivec2& framebufferSize);
    /// Logs how it went, also for an unknown name.
    void ReloadShader(const std::string& name);

private:
    struct Surface;

    void DrawBackground();
    void CollectObjects(std::vector<Surface>& surfaces);
    void CollectDebugShapes(std::vector<Surface>& surfaces);
    void DrawSurfaces(std::vector<Surface>& surfaces);
    void DrawSurface(const Surface& surface) const;

    ShaderProgram m_backgroundShader;
    ShaderProgram m_meshShader;
    GpuMeshCache m_meshes;
    unsigned int m_emptyVertexArray = 0;
};
