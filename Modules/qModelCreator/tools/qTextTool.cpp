#include "tools/qTextTool.h"

#include "qCamera.h"
#include "qScene.h"
#include "qToolVariables.h"
#include "qVectorMath.h"

TextEngravingState g_TextEngravingState;
TextGizmoState g_TextGizmo;

namespace
{

/// A letter T of height 1 around the origin: its bar, then its stem.
constexpr glm::vec2 kLetterCorners[] = {{-0.4f, 0.3f},  {0.4f, 0.3f},  {0.4f, 0.5f}, {-0.4f, 0.5f},
                                        {-0.1f, -0.5f}, {0.1f, -0.5f}, {0.1f, 0.3f}, {-0.1f, 0.3f}};
constexpr unsigned int kLetterIndices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

constexpr float kHeightPerObjectRadius = 0.3f;

/// A normal that leans this far towards an axis is too close to it for that axis to serve as "up".
constexpr float kNearlyParallel = 0.9f;

ObjectId anchorObject = kNoObject;

/// The turn in `plane` that makes a text stand upright, or read the right way up from the camera where it lies flat.
glm::quat UprightRotation(const TextPlane& plane)
{
    const glm::vec3 up = std::abs(plane.normal.y) < kNearlyParallel ? glm::vec3(0.0f, 1.0f, 0.0f) : camera.GetUp();
    return glm::angleAxis(std::atan2(-glm::dot(up, plane.u), glm::dot(up, plane.v)), glm::vec3(0.0f, 0.0f, 1.0f));
}

} // namespace

TextPlane GetTextPlane(const TextEngravingState& state)
{
    const glm::vec3 normal = DirectionOf(state.planeNormal).value_or(glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 up =
        std::abs(normal.z) >= kNearlyParallel ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 u = glm::normalize(glm::cross(up, normal));
    const glm::vec3 v = glm::normalize(glm::cross(normal, u));
    return {state.anchor + u * state.offsetU + v * state.offsetV, u, v, normal};
}

void UpdateTextPreview()
{
    TextEngravingState& text = g_TextEngravingState;
    text.previewVertices.clear();
    text.previewIndices.clear();
    if (!text.active)
        return;

    const TextPlane plane = GetTextPlane(text);
    const glm::mat3 toWorld = glm::mat3(plane.u, plane.v, plane.normal) * glm::mat3_cast(text.rotation);
    for (const glm::vec2& corner : kLetterCorners)
        text.previewVertices.push_back({plane.center + toWorld * glm::vec3(corner * text.height, 0.0f), plane.normal});
    text.previewIndices.assign(std::begin(kLetterIndices), std::end(kLetterIndices));
}

void PlaceTextAnchor(const SurfaceHit& hit)
{
    anchorObject = hit.object->getID();
    g_TextEngravingState = {.active = true,
                            .anchor = hit.point,
                            .planeNormal = hit.normal,
                            .height = hit.object->getWorldBounds().Radius() * kHeightPerObjectRadius};
    g_TextEngravingState.rotation = UprightRotation(GetTextPlane(g_TextEngravingState));
    g_TextGizmo = {.visible = true};
    *Var::drawTextPreview = true;
    UpdateTextPreview();
}

void UpdateTextTool()
{
    if (anchorObject != kNoObject && !g_scene.Find(anchorObject))
        ResetTextTool();
}

void ResetTextTool()
{
    anchorObject = kNoObject;
    g_TextEngravingState = {};
    g_TextGizmo = {};
    *Var::drawTextPreview = false;
}
