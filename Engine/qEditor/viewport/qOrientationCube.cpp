/*
 * Draws a labelled cube as flat polygons in the background draw list, turned like the camera's
 * view. There is no depth test: all six faces are filled, the one turned most towards the viewer
 * opaque and the others translucent. The label and then the edges go on top, so the drawing order
 * matters. `CubeView` is built anew in each call and does the projection.
 */
#include "viewport/qOrientationCube.h"

#include "qCamera.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "ui/IUIContext.h"
#include "ui/qUIMath.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>

namespace
{

constexpr ImU32 kFrontFaceColor = 0xFF3C3C3C;
constexpr ImU32 kOtherFaceColor = 0x503C3C3C;
constexpr ImU32 kEdgeColor = 0x96000000;

// `kFaces` refers to these corners by index, so their order is fixed.
constexpr glm::vec3 kCorners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                  {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                  {0.5f, 0.5f, 0.5f},    {-0.5f, 0.5f, 0.5f}};

struct Face
{
    // In order around the face: with two neighbours swapped, the outline would cross itself.
    std::array<int, 4> corners;
    glm::vec3 normal;
    const char* label;
};

// clang-format off
constexpr Face kFaces[] = {
    {{0, 1, 2, 3}, { 0,  0, -1}, "BACK"},
    {{4, 5, 6, 7}, { 0,  0,  1}, "FRONT"},
    {{3, 2, 6, 7}, { 0,  1,  0}, "BOTTOM"},
    {{0, 1, 5, 4}, { 0, -1,  0}, "TOP"},
    {{1, 2, 6, 5}, { 1,  0,  0}, "LEFT"},
    {{0, 3, 7, 4}, {-1,  0,  0}, "RIGHT"},
};
// clang-format on

/// The cube as it lies on the screen.
struct CubeView
{
    glm::quat rotation;
    ImVec2 middle;
    float size;

    ImVec2 Place(const glm::vec3& point) const
    {
        const glm::vec3 turned = rotation * point;
        // Dropping z makes the projection parallel, and y is negated because screen y grows
        // downwards. At size 100 the point (0.5, 0.5, 0) of an unturned cube lands 25 pixels right
        // of the middle and 25 above it. No corner gets further than about 43 pixels away, so the
        // cube stays within its square at any turn.
        return middle + ImVec2(turned.x, -turned.y) * (size * 0.5f);
    }

    std::array<ImVec2, 4> Outline(const Face& face) const
    {
        std::array<ImVec2, 4> points;
        std::ranges::transform(face.corners, points.begin(), [&](int corner) { return Place(kCorners[corner]); });
        return points;
    }

    ImVec2 LabelPosition(const Face& face) const
    {
        constexpr float kOutFromMiddle = 0.3f;
        const ImVec2 halfLabel(18.0f, 8.0f);
        // Half of an assumed label size, the same for all faces; the text itself is not measured.
        return Place(face.normal * kOutFromMiddle) - halfLabel;
    }

    const Face& FrontFace() const
    {
        // In view space the camera looks along -z, so the normal with the largest z faces the
        // viewer most. The result must refer into `kFaces`, since the caller finds the front face
        // by its address.
        return *std::ranges::max_element(kFaces, {}, [&](const Face& face) { return (rotation * face.normal).z; });
    }
};

} // namespace

void DrawBaseGizmo(const ImVec2& scale, const ImVec2& origin)
{
    if (*Var::hideOrientationCube)
        return;

    // `scale.x` alone sets the size, so the cube stays undistorted when the two scales differ; its
    // position follows both.
    const float size = scale.x * *Var::orientationCubeSize;
    const ImVec2 corner = ImVec2(*Var::orientationCubeX, *Var::orientationCubeY) * scale + origin;
    const CubeView cube{glm::quat_cast(camera.GetViewMatrix()), corner + ImVec2(size, size) * 0.5f, size};
    const Face& front = cube.FrontFace();

    ImDrawList& drawList = *g_UIContext->GetBackgroundDrawList();
    for (const Face& face : kFaces)
        drawList.AddConvexPolyFilled(cube.Outline(face).data(), 4, &face == &front ? kFrontFaceColor : kOtherFaceColor);
    drawList.AddText(cube.LabelPosition(front), IM_COL32_WHITE, front.label);
    for (const Face& face : kFaces)
    {
        const std::array<ImVec2, 4> points = cube.Outline(face);
        for (std::size_t i = 0; i < points.size(); ++i)
            drawList.AddLine(points[i], points[(i + 1) % points.size()], kEdgeColor);
    }
}
