#include "gl/qSceneRenderer.h"

#include "gl/qBuiltInShaders.h"
#include "qCamera.h"
#include "qDebugShapes.h"
#include "qLogger.h"
#include "qMaterialManager.h"
#include "qPrimitiveMeshes.h"
#include "qRenderState.h"
#include "qRenderVariables.h"
#include "qScene.h"
#include "qTimeSystem.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace
{

constexpr glm::vec3 kPlainColor{0.80f, 0.81f, 0.83f};
constexpr float kPlainSpecular = 0.2f;

// The ground grid, in distances from the camera to its target.
constexpr float kGridReach = 1.6f;
constexpr float kGridLargestCell = 0.15f;

const StaticMesh& MeshOf(Primitive primitive)
{
    // In the order of `Primitive`.
    static const StaticMesh meshes[] = {MakeGridMesh(), MakeCubeMesh(1.0f), MakeSphereMesh(), MakeSquareMesh(),
                                        MakeConeMesh()};
    return meshes[static_cast<int>(primitive)];
}

const M_Material* MaterialOf(const ModelObject& object)
{
    const std::vector<M_Material>& materials = materialManager.materials;
    const int index = object.materialIndex;
    return index >= 0 && index < std::ssize(materials) ? &materials[index] : nullptr;
}

glm::vec3 EmissionOf(const M_Material& material)
{
    if (!material.useEmission)
        return glm::vec3(0.0f);
    const double phase = glm::two_pi<double>() * material.emissionFrequency * TimeSystem::Time();
    const float pulse = material.emissionAmplitude * static_cast<float>(std::sin(phase));
    return material.emissionColor * std::max(0.0f, material.emissionStrength + pulse);
}

} // namespace

/// One mesh as this frame draws it.
struct SceneRenderer::Surface
{
    const GpuMesh* mesh;
    glm::mat4 modelView;
    glm::vec3 center; ///< In the mesh's own space.
    glm::vec4 color;
    glm::vec3 emission{0.0f};
    float specular = kPlainSpecular;
    bool highlighted = false;
    bool wireframe = false;

    bool IsOpaque() const { return color.a >= 1.0f; }

    /// Grows towards the camera. Never NaN, so it can be sorted by.
    float Nearness() const
    {
        const float z = (modelView * glm::vec4(center, 1.0f)).z;
        return std::isnan(z) ? 0.0f : z;
    }
};

SceneRenderer::SceneRenderer() : m_backgroundShader(kBackgroundShader), m_meshShader(kMeshShader)
{
    glGenVertexArrays(1, &m_emptyVertexArray);
}

SceneRenderer::~SceneRenderer()
{
    glDeleteVertexArrays(1, &m_emptyVertexArray);
}

void SceneRenderer::Draw(const glm::ivec2& framebufferSize)
{
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    DrawBackground();

    std::vector<Surface> surfaces;
    CollectObjects(surfaces);
    CollectDebugShapes(surfaces);
    if (!surfaces.empty())
        DrawSurfaces(surfaces);

    // The UI restores whatever it finds bound, so leave nothing that may be deleted.
    glUseProgram(0);
    glBindVertexArray(0);
    m_meshes.DropUnused();
}

void SceneRenderer::ReloadShader(const std::string& name)
{
    for (ShaderProgram* shader : {&m_meshShader, &m_backgroundShader})
    {
        if (name != shader->Name())
            continue;
        if (shader->Reload())
            LOG.Info("[Shader] Reloaded " + name);
        return;
    }
    LOG.Warning("[Shader] There is no shader named " + name, 0, "qSceneRenderer", __LINE__);
}

void SceneRenderer::DrawBackground()
{
    // Cells are a power of ten wide. Zooming out fades the fine lines until the coarse ones take their place.
    const float level = std::log10(camera.GetDistance() * kGridLargestCell);
    const float cell = std::pow(10.0f, std::floor(level));
    const glm::mat4 projection = camera.GetProjectionMatrix();
    const glm::mat3 viewToRay(camera.GetRightVector() / projection[0][0], camera.GetUp() / projection[1][1],
                              camera.GetFront());
    const glm::vec4& color = g_renderSettings.clearColor;
    const bool isBright = color.r + color.g + color.b > 1.5f;

    m_backgroundShader.Use();
    m_backgroundShader.Set("uViewToRay", viewToRay);
    m_backgroundShader.Set("uColor", color);
    m_backgroundShader.Set("uLineColor", glm::vec3(isBright ? 0.0f : 1.0f));
    m_backgroundShader.Set("uEye", camera.GetPosition() / cell);
    m_backgroundShader.Set("uTarget", camera.GetTarget() / cell);
    m_backgroundShader.Set("uReach", camera.GetDistance() * kGridReach / cell);
    m_backgroundShader.Set("uFineLines", 1.0f - glm::fract(level));
    glBindVertexArray(m_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::CollectObjects(std::vector<Surface>& surfaces)
{
    const glm::mat4 view = camera.GetViewMatrix();
    const bool wireframe = *Var::wireframe;
    for (const auto& object : g_scene.GetObjects())
    {
        // Asked for even when hidden, so that showing it again uploads nothing.
        const StaticMesh& mesh = *object->model.getMesh();
        Surface surface{.mesh = &m_meshes.Get(mesh),
                        .modelView = view * object->getModelMatrix(),
                        .center = mesh.getBounds().Center(),
                        .color = {kPlainColor, 1.0f},
                        .highlighted = object->highlighted,
                        .wireframe = wireframe};
        if (const M_Material* material = MaterialOf(*object))
        {
            surface.color = {material->Color, material->transparency};
            surface.emission = EmissionOf(*material);
            surface.specular = material->specularIntensity;
        }
        surface.color *= glm::vec4(g_renderSettings.modelColor, std::clamp(object->opacity, 0.0f, 1.0f));
        if (object->visible && surface.color.a > 0.0f)
            surfaces.push_back(surface);
    }
}

void SceneRenderer::CollectDebugShapes(std::vector<Surface>& surfaces)
{
    const glm::mat4 view = camera.GetViewMatrix();
    for (const auto& [id, shape] : GetDebugShapes())
    {
        for (const DebugShape::Part& part : shape.parts)
        {
            surfaces.push_back({.mesh = &m_meshes.Get(MeshOf(part.primitive)),
                                .modelView = glm::translate(view, shape.Position()) * part.placement,
                                .center = glm::vec3(0.0f),
                                .color = glm::clamp(glm::vec4(shape.color, shape.alpha), 0.0f, 1.0f)});
        }
    }
}

void SceneRenderer::DrawSurfaces(std::vector<Surface>& surfaces)
{
    const auto translucent = std::ranges::stable_partition(surfaces, &Surface::IsOpaque);
    std::ranges::stable_sort(translucent, {}, &Surface::Nearness);

    m_meshShader.Use();
    m_meshShader.Set("uProjection", camera.GetProjectionMatrix());
    m_meshShader.Set("uLightColor", g_renderSettings.lightColor);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Surface& surface : surfaces)
        DrawSurface(surface);
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void SceneRenderer::DrawSurface(const Surface& surface) const
{
    m_meshShader.Set("uModelView", surface.modelView);
    m_meshShader.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(surface.modelView)));
    m_meshShader.Set("uColor", surface.color);
    m_meshShader.Set("uEmission", surface.emission);
    m_meshShader.Set("uSpecular", surface.specular);
    m_meshShader.Set("uHighlight", surface.highlighted ? 1.0f : 0.0f);
    glPolygonMode(GL_FRONT_AND_BACK, surface.wireframe ? GL_LINE : GL_FILL);
    if (surface.IsOpaque())
    {
        surface.mesh->Draw();
        return;
    }

    // The far side first, then the near side over it.
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const GLenum culled : {GL_FRONT, GL_BACK})
    {
        glCullFace(culled);
        surface.mesh->Draw();
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}
