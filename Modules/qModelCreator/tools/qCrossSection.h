#pragma once

#include "qModelGeometryAccess.h"
#include "qRay.h"
#include "tools/qMeshSlicing.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

/// The section plane, the cut that it makes, and the 2D view of that cut.
struct CrossSection2DState
{
    glm::vec3 origin{0.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    glm::vec3 u{1.0f, 0.0f, 0.0f};
    glm::vec3 v{0.0f, 1.0f, 0.0f};
    float diskRadius = 1.0f;
    bool dirty = true;            ///< The section must be rebuilt.
    bool refit = true;            ///< The next rebuild centres and zooms the view.
    bool followCamera = false;    ///< The plane always faces the camera.
    float searchThickness = 0.0f; ///< A plane that misses the mesh looks this far to either side.

    // The gizmo. Its three axes are u, v and the normal.
    bool draggingArrow[3] = {};
    bool draggingRing[3] = {};
    Ray savedRay;
    glm::vec3 lastRingDirection{0.0f};
    glm::vec3 lastArrowHit{0.0f};

    // The cut. A closed contour repeats its first point at the end.
    std::vector<SectionSegment> segments;
    std::vector<std::vector<glm::vec2>> contours; ///< In plane coordinates.

    // The view.
    glm::vec2 viewCenter{0.0f}; ///< The plane coordinates at its middle.
    float zoom = 1.0f;          ///< Pixels a plane unit.
    glm::vec2 viewOrigin{0.0f}; ///< Its top left corner on the screen.
    float viewWidth = 600.0f;
    float viewHeight = 600.0f;

    // The measurement, in plane coordinates.
    bool measuring = false; ///< `pointA` is set and `pointB` awaited.
    glm::vec2 pointA{0.0f};
    glm::vec2 pointB{0.0f};
    float distance = 0.0f;

    ModelGeometryAccess geometry; ///< What was cut last.
};

QMODELCREATOR_API extern CrossSection2DState g_Cross;

/// Fills the segments and contours of `g_Cross` with where its plane meets the object of `geometry`. An object that
/// is no longer in the scene gives an empty section.
QMODELCREATOR_API void rebuildSection(const ModelGeometryAccess& geometry);

/// Moves the plane into the middle of a newly selected object, and empties the section when nothing is selected.
void UpdateCrossSectionTool();
/// Lets go of the gizmo and of the camera. The plane and the view stay for the next time.
void LeaveCrossSectionTool();
