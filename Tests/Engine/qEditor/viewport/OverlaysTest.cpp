/*
 * Checks what the viewport overlays draw and what dragging their handles does to the placed
 * objects. Drawing is judged by colours and points in ImGui's draw lists, and drags by the state
 * of the pontic or the text afterwards. Drag positions are given in the scene and projected to the
 * screen, so they depend on the camera each fixture sets. The handles are sized by camera
 * distance, which is why some tests compute where a ring lies.
 */
#include "GizmoTest.h"
#include "tools/qPontic.h"
#include "tools/qTextTool.h"
#include "viewport/qGizmoDrag.h"
#include "viewport/qMeshNormals.h"
#include "viewport/qOrientationCube.h"
#include "viewport/qPrimitiveGizmo.h"
#include "viewport/qTextGizmo.h"

namespace
{

using Overlays = GizmoTest;

TEST(GizmoDrag, DegenerateInputHitsNothingAndMovesNothing)
{
    const glm::vec3 center(0), forward(0, 0, -1), z(0, 0, 1);
    const Ray throughCenter{{0, 0, 10}, forward};
    const glm::vec3 axes[] = {z, glm::vec3(0), {1, 0, 0}, {0, 1, 0}};
    // The first axis points along the ray and the second has no length, so neither can be hit. The
    // x and y axes are equally near, and the earlier one wins.
    EXPECT_EQ(ClosestHandle(throughCenter, forward, center, axes, 1, 1).axis, 2) << "the first that can be hit";
    EXPECT_EQ(ClosestHandle(throughCenter, forward, center, axes, NAN, NAN).axis, kNoGizmoAxis);

    glm::vec3 last(1, 0, 0);
    EXPECT_EQ(SlideHandle(throughCenter, forward, center, z, last), 0);
    EXPECT_EQ(TurnRing(throughCenter, center, z, last), 0);
    EXPECT_EQ(last, glm::vec3(1, 0, 0));
    // The ray meets the plane at (0, -2, 0), a quarter turn clockwise from the (1, 0, 0) that the
    // refused calls had to leave in last.
    EXPECT_FLOAT_EQ(TurnRing({{0, -2, 10}, forward}, center, z, last), glm::radians(-90.0f));
}

TEST_F(Overlays, TheCubeFillsTheFaceThatLooksAtTheCameraUnlessHidden)
{
    *Var::orientationCubeSize = 100;
    *Var::orientationCubeX = *Var::orientationCubeY = 10;
    camera.LookAt({0, 0, 50}, {0, 0, 0});
    EachFrame([] { DrawBaseGizmo({2, 3}, {5, 5}); });
    // The offset is 5 + 10 * 2 = 25 across and 5 + 10 * 3 = 35 down, and the smaller scale makes
    // the area 200 wide. The face fills its middle half, from 75 to 175 and from 85 to 185.
    EXPECT_TRUE(IsDrawnNear(Background(), 0xFF3C3C3C, {75, 85}, 1.5f));
    EXPECT_TRUE(IsDrawnNear(Background(), 0xFF3C3C3C, {175, 185}, 1.5f));

    *Var::hideOrientationCube = true;
    driver.Frame();
    EXPECT_TRUE(DrawnPoints(Background(), 0xFF3C3C3C).empty());
}

TEST_F(Overlays, NormalsAreThinnedToTheLimitWhateverItHolds)
{
    constexpr ImU32 kCyan = 0xFFFFFF00;
    cube.model.getMesh()->setData(std::vector<qgeom::nsVertex>(10), {0, 1, 2});
    EnableNormalsTool();
    EachFrame(DrawN);
    const auto drawn = [&](float maxLines) {
        *Var::normalsMaxLines = maxLines;
        driver.Frame();
        return DrawnPoints(Background(), kCyan).size();
    };
    const std::size_t oneLine = drawn(1);
    // A line that drew no points would make each comparison below hold as 0 = 0.
    ASSERT_GT(oneLine, 0u);
    // For a limit of 3 the step is 10 / 3 = 3, which takes vertices 0, 3, 6 and 9 and so one line
    // more than the limit. A negative or NaN limit does not thin at all.
    for (const auto& [maxLines, lines] : {std::pair{3.0f, 4u}, {1e30f, 10}, {0, 1}, {1e-30f, 1}, {-1, 10}, {NAN, 10}})
        EXPECT_EQ(drawn(maxLines), lines * oneLine) << maxLines;

    *Var::hideNormals = true;
    EXPECT_EQ(drawn(3), 0u);
}

TEST_F(Overlays, FlippingTurnsNormalsAndWindingAndTwiceGivesTheMeshBack)
{
    const StaticMesh& mesh = *cube.model.getMesh();
    // A copy, since mesh refers to the data that is about to be flipped.
    const StaticMesh before = mesh;
    FlipSelectedObjectNormals();
    EXPECT_EQ(mesh.getVertices()[5].normal, -before.getVertices()[5].normal);
    // Swapping the last two corners of a triangle reverses its winding. 34 and 35 belong to the
    // last of the cube's 12.
    EXPECT_EQ(mesh.getIndices()[34], before.getIndices()[35]);
    FlipSelectedObjectNormals();
    EXPECT_EQ(mesh.getVertices(), before.getVertices());
    EXPECT_EQ(mesh.getIndices(), before.getIndices());
}

class PlacementGizmo : public GizmoTest
{
protected:
    PlacementGizmo()
    {
        // The hidden cube stays selected but does not stand in front of the gizmo at the origin.
        cube.visible = false;
        camera.LookAt({4, 5, 8}, {0, 0, 0});
        *Var::placementGizmoScale = 2;
        EnablePonticTool();
        EachFrame([this] { DrawPrimitiveGizmo(gizmo, ImGui::GetBackgroundDrawList(), ImGui::GetIO().DisplaySize); });
    }

    PrimitiveGizmo gizmo;
};

TEST_F(PlacementGizmo, HandlesScaleAndMoveThePonticAndKeepTheSelection)
{
    gizmo.operation = PrimitiveGizmo::Scale;
    Drag({0, 1, 0}, {0, 1.5f, 0});
    EXPECT_THAT(currentPontic.scale, IsNear(glm::vec3(1, 1.5f, 1), 0.02f));

    gizmo.operation = PrimitiveGizmo::Translate;
    // A click that does not move the mouse must leave the pontic where it is, or the drag after it
    // would not end at 2.
    driver.ClickAt(OnScreen({1, 0, 0}));
    Drag({1, 0, 0}, {3, 0, 0});
    EXPECT_THAT(currentPontic.position, IsNear(glm::vec3(2, 0, 0), 0.03f));
    EXPECT_EQ(*Var::placementPosX, currentPontic.position.x);
    EXPECT_EQ(*Var::placementScaleY, currentPontic.scale.y);
    EXPECT_EQ(g_SelectionManager.selectedObject, &cube);
}

TEST_F(PlacementGizmo, OnlyTheNearestRingTurnsAndItRestsWithTheMouse)
{
    gizmo.operation = PrimitiveGizmo::Rotate;
    // The ring's radius is about 1.54, and the factor sqrt(0.5) puts both points on it at 45
    // degrees. Between them lies a quarter turn about y.
    const float reach = 0.05f * camera.GetDistance() * 2 * 1.5f * std::sqrt(0.5f);
    driver.MoveMouse(OnScreen({reach, 0, reach}));
    driver.Press();
    driver.MoveMouse(OnScreen({reach, 0, -reach}));
    // The mouse rests for these frames, so a turn that was applied again each frame would carry
    // the axis past x.
    driver.Frames(20);
    EXPECT_THAT(gizmo.axisZ, IsNear(glm::vec3(1, 0, 0), 0.03f));
    EXPECT_NEAR(*Var::placementRotY, std::sqrt(0.5f), 0.02f);
}

TEST_F(Overlays, TheTextGizmoSlidesAndTurnsThePreviewWithoutPlacingANewAnchor)
{
    EnableTextTool();
    EachFrame([] {
        DrawTextGizmo();
        DrawPreview();
    });
    // This click sets the anchor on the cube's front face, and the later ones must go to the gizmo
    // there instead.
    driver.ClickAt(OnScreen({0, 0, 10}));
    TextEngravingState& text = g_TextEngravingState;
    const glm::vec3 anchor = text.anchor;

    driver.ClickAt(OnScreen({5, 0, 10}));
    Drag({5, 0, 10}, {8, 0, 10});
    EXPECT_NEAR(text.offsetU, 3, 0.2f);
    EXPECT_EQ(text.offsetV, 0);
    // The ring has moved with the text to x = 3. At a radius of 12 this goes from its left to its
    // bottom, a quarter turn.
    Drag({3 - 12, 0, 10}, {3, -12, 10});
    EXPECT_NEAR(glm::degrees(glm::roll(text.rotation)), 90, 2);
    EXPECT_EQ(text.anchor, anchor);

    // Adds a triangle with an index far out of range and a single index left over. The preview
    // must pass over both and still draw the rest.
    text.previewIndices.insert(text.previewIndices.end(), {0, 1, 1'000'000, 2});
    driver.Frame();
    EXPECT_TRUE(
        IsDrawnNear(*ImGui::GetForegroundDrawList(), 0x5000FFFF, OnScreen(text.previewVertices[0].position), 3));
}

} // namespace
