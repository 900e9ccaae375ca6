#pragma once

#include "qPicking.h"
#include "qVertex.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

/// Where a text would go on a model.
struct TextEngravingState
{
    bool active = false; ///< An anchor has been placed.
    glm::vec3 anchor{0.0f};
    glm::vec3 planeNormal{0.0f, 0.0f, 1.0f};
    std::vector<qgeom::nsVertex> previewVertices; ///< In the world.
    std::vector<unsigned int> previewIndices;
    float offsetU = 0.0f; ///< From the anchor, along the plane's first axis.
    float offsetV = 0.0f;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; ///< In the plane's own frame, whose z is the normal.
    float height = 1.0f;                        ///< Of the preview's letter.
};

/// The drag state of the gizmo that slides and turns the text.
struct TextGizmoState
{
    bool draggingAxis[2] = {};
    bool draggingRing = false;
    glm::vec3 lastDragHit{0.0f};
    glm::vec3 lastRingDirection{0.0f};
    Ray savedRay;
    bool visible = false;
};

/// The text's plane: its unit axes, and the anchor moved by the two offsets.
struct TextPlane
{
    glm::vec3 center{0.0f};
    glm::vec3 u{0.0f};
    glm::vec3 v{0.0f};
    glm::vec3 normal{0.0f};
};

QMODELCREATOR_API extern TextEngravingState g_TextEngravingState;
QMODELCREATOR_API extern TextGizmoState g_TextGizmo;

/// The plane of `state`. A normal of no length counts as +Z.
QMODELCREATOR_API TextPlane GetTextPlane(const TextEngravingState& state);

/// Rebuilds the preview mesh from `g_TextEngravingState`: a letter T that shows the text's place and direction.
QMODELCREATOR_API void UpdateTextPreview();

/// Puts the anchor on the surface, with no offset and the text upright.
void PlaceTextAnchor(const SurfaceHit& hit);
/// Removes the anchor when its object has left the scene.
void UpdateTextTool();
void ResetTextTool();
