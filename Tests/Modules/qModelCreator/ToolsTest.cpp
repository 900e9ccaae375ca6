/*
 * Runs the editor's tools through their commands, simulated clicks and whole frames, then reads
 * back the global state that they publish, such as g_BoundsInfo, g_DistanceInfo and
 * g_TextEngravingState. The tests share one cube with edges of 4 around the origin, so its front
 * face lies at z = 2, towards the camera. After an object is moved or removed, a frame must run
 * before the results are read. HeatMap adds a callback that records the overhang points.
 */
#include "ToolTest.h"
#include "qMeshEditing.h"
#include "qModelQueries.h"
#include "qSceneEdits.h"
#include "qUndoManager.h"
#include "tools/qMeasureTools.h"
#include "tools/qTextTool.h"
#include "tools/qUndercutMap.h"

using testing::HasSubstr;

namespace
{

class Tools : public ToolTest
{
protected:
    ModelObject& cube = AddCube({0, 0, 0}, 4);
};

TEST_F(Tools, EachCommandEntersTheModeOfItsName)
{
    // The commands run one after another without DisableTools between them, so this also covers
    // switching straight from one tool to the next.
    const std::pair<void (*)(), const char*> commands[] = {{EnableCutTool, "Cut"},
                                                           {EnablePaintTool, "PaintTool"},
                                                           {EnableNormalsTool, "normals"},
                                                           {MessureDistanceTool, "MeasureDistance"},
                                                           {OrientToFaceTool, "OrientToFace"},
                                                           {BoundsMeasureTools, "BoundsMeasure"},
                                                           {EnablePlateTool, "Plate"},
                                                           {EnableDeformTool, "Deform"},
                                                           {EnableBlockTool, "Block"},
                                                           {EnableTextTool, "Text"},
                                                           {EnableCrossSection2D, "CROSSSECTION"},
                                                           {EnablePaint, "Paint"},
                                                           {EnablePonticTool, "Pontic"},
                                                           {EnableSimplifyTool, "Simplify"},
                                                           {PositionalTool, "Positional"},
                                                           {EnableRepairTool, "Repair"}};
    for (const auto& [command, name] : commands)
    {
        EXPECT_FALSE(IsToolModeActiveByName(name)) << name;
        command();
        driver.Frame();
        EXPECT_TRUE(IsToolModeActiveByName(name)) << name;
        EXPECT_TRUE(IsToolModeActive());
    }
    DisableTools();
    EXPECT_FALSE(IsToolModeActive());
}

TEST_F(Tools, EditingCommandsSaySoAndLeaveTheMeshAlone)
{
    g_SelectionManager.Select(&cube);
    const auto revision = cube.model.getMesh()->getRevision();
    // NAN and 1 << 30 are there to show that an unusable argument gets the same single answer as
    // no argument at all.
    const std::function<void()> commands[] = {EnableCutTool, ApplyBlock, GenerateBaseForSelectedModel,
                                              [] { simplifyMesh(NAN); }, [] { subdivideLoopMesh(1 << 30); }};
    for (const auto& command : commands)
    {
        toasts.clear();
        command();
        EXPECT_THAT(toasts, testing::ElementsAre(HasSubstr("does not edit meshes")));
        EXPECT_THAT(output.TakeOut() + output.TakeErr(), HasSubstr("does not edit meshes"));
    }

    // These show where an edit would go, such as the heat map of the undercuts, so they only note it in the log.
    for (const auto& command : {EnableBlockTool, EnableTextTool, EnablePonticTool})
    {
        toasts.clear();
        LOG.ClearLogs();
        command();
        EXPECT_THAT(toasts, testing::IsEmpty());
        ASSERT_EQ(LOG.GetLogs().size(), 1);
        EXPECT_THAT(LOG.GetLogs().front().message, HasSubstr("shown only, Quarn Engine does not edit meshes"));
        EXPECT_EQ(output.TakeErr(), "");
    }
    EXPECT_EQ(cube.model.getMesh()->getRevision(), revision);
}

TEST_F(Tools, BoundsAreTightAndFollowTheObject)
{
    cube.model.getMesh()->setData({{.position{-1, 0, 0}}, {.position{1, 0, 0}}, {.position{0, 1, 0}}}, {0, 1, 2});
    g_SelectionManager.Select(&cube);
    BoundsMeasureTools();
    driver.Frame();
    const auto size = [] { return glm::vec3(g_BoundsInfo.sizeX, g_BoundsInfo.sizeY, g_BoundsInfo.sizeZ); };
    EXPECT_TRUE(g_BoundsInfo.visible);
    EXPECT_THAT(size(), IsNear(glm::vec3(2, 1, 0), 1e-5f));

    // After the 45 degree turn the corners are at (-0.71, -0.71), (0.71, 0.71) and (-0.71, 0.71),
    // which span 1.41 by 1.41. Turning the old 2 by 1 box instead would give 2.12 by 2.12, so the
    // bounds must come from the vertices.
    cube.setRotation({0, 0, 45});
    cube.set_Position({0, 5, 0});
    driver.Frame();
    EXPECT_THAT(size(), IsNear(glm::vec3(std::sqrt(2.0f), std::sqrt(2.0f), 0), 1e-5f));
    EXPECT_NEAR(GetSelectedObjectLowestY(true), 5 - std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(GetSelectedObjectLowestY(false), 0);

    DisableTools();
    EXPECT_FALSE(g_BoundsInfo.visible);
}

TEST_F(Tools, TwoClicksMeasureADistanceWhoseEndsStayOnTheObject)
{
    MessureDistanceTool();
    ClickOn({-1.5f, -1, 2});
    EXPECT_FALSE(g_DistanceInfo.active);
    ClickOn({1.5f, -1, 2});
    EXPECT_TRUE(g_DistanceInfo.active);
    EXPECT_NEAR(g_DistanceInfo.distance, 3, 0.03f);
    EXPECT_THAT(g_DistanceInfo.labelPos, IsNear(glm::vec3(1.5f, -1, 2), 0.03f));

    // The ends move from x = -1.5 and 1.5 to -3 and 3, so the distance doubles only if they are
    // kept relative to the object.
    cube.setScale({2, 1, 1});
    driver.Frame();
    EXPECT_NEAR(g_DistanceInfo.distance, 6, 0.06f);

    ClickOn({0, 0, 2});
    EXPECT_FALSE(g_DistanceInfo.active) << "a third click starts anew";
    ClickOn({0, 1, 2});
    g_scene.Clear();
    driver.Frame();
    EXPECT_FALSE(g_DistanceInfo.active);
}

TEST_F(Tools, OrientLaysTheClickedFaceOnTheGroundAsOneUndoStep)
{
    cube.setRotation({20, 0, 0});
    const glm::mat4 before = cube.getModelMatrix();
    OrientToFaceTool();
    // The centre of the tilted front face in world space, by the matrix saved before the tool
    // moves anything.
    ClickOn(before * glm::vec4(0, 0, 2, 1));
    EXPECT_THAT(glm::vec3(cube.getModelMatrix() * glm::vec4(0, 0, 2, 1)), IsNear(glm::vec3(0), 1e-4f));
    EXPECT_THAT(cube.transform.getPosition(), IsNear(glm::vec3(0, 2, 0), 1e-4f));

    g_undoManager.undo();
    EXPECT_EQ(cube.getModelMatrix(), before);
    EXPECT_FALSE(g_undoManager.canUndo());
}

TEST_F(Tools, TheTextPreviewLiesAtItsAnchorAndGoesWithItsObject)
{
    EnableTextTool();
    ClickOn({1, 0, 2});
    TextEngravingState& text = g_TextEngravingState;
    ASSERT_TRUE(text.active && g_TextGizmo.visible && *Var::drawTextPreview);
    EXPECT_THAT(text.anchor, IsNear(glm::vec3(1, 0, 2), 0.03f));

    const glm::vec3 arm = text.previewVertices.at(0).position - text.anchor;
    text.offsetV = 3;
    text.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    UpdateTextPreview();
    // A quarter turn about z takes (x, y) to (-y, x), and the 3 is added to y afterwards, so the
    // offset is not turned with the text.
    EXPECT_THAT(text.previewVertices.at(0).position, IsNear(text.anchor + glm::vec3(-arm.y, arm.x + 3, 0), 1e-4f));

    camera.LookAt({20, 0, 0}, {0, 0, 0});
    ClickOn({2, 0, 0});
    // Seen from +x, the text's right is -z and its up is still +y. Neither the offset of 3 nor the
    // quarter turn is left, so a new click starts the placement afresh.
    EXPECT_THAT(text.previewVertices.at(0).position - text.anchor, IsNear(glm::vec3(0, arm.y, -arm.x), 1e-4f))
        << "upright on a side face too";

    DeleteObjects({&cube});
    driver.Frame();
    EXPECT_FALSE(text.active || g_TextGizmo.visible || *Var::drawTextPreview);
    EXPECT_TRUE(text.previewIndices.empty());
}

class HeatMap : public Tools
{
protected:
    HeatMap()
    {
        // The published list is static, so this lambda needs no capture. It copies the points, and
        // one call adds one entry, which lets the tests count publications.
        RegisterSetDeformationOverlayCallback(
            [](const DebugDeformationPoint* points, int count) { published.emplace_back(points, points + count); });
        g_SelectionManager.Select(&cube);
        EnableBlockTool();
    }

    // Runs before the base destructor leaves the tool, so what leaving publishes does not land in
    // the static list and reach the next test.
    ~HeatMap() override
    {
        RegisterSetDeformationOverlayCallback(nullptr);
        published.clear();
    }

    static inline std::vector<std::vector<DebugDeformationPoint>> published;
};

TEST_F(HeatMap, ShowsTheOverhangAndIsPublishedOnlyWhenItChanges)
{
    const auto countNear = [](float degrees) {
        return std::ranges::count_if(published.back(), [&](auto& dot) { return std::abs(dot.value - degrees) < 0.1f; });
    };
    driver.Frames(3);
    ASSERT_EQ(published.size(), 1u);
    // The cube has 24 vertices, 4 to a face. The value is the angle by which a normal points below
    // the horizontal: 90 for the bottom face and 0 for the sides and the top.
    EXPECT_EQ(countNear(90), 4);
    EXPECT_EQ(countNear(0), 20);

    cube.setRotation({0, 0, 30});
    driver.Frames(3);
    ASSERT_EQ(published.size(), 2u);
    // Tilted by 30 degrees, the bottom face drops from 90 to 60 and one side face now looks 30
    // degrees downwards.
    EXPECT_EQ(countNear(60), 4);
    EXPECT_EQ(countNear(30), 4);

    DisableTools();
    EXPECT_TRUE(published.back().empty());
}

TEST_F(HeatMap, ThinsABigMeshEvenly)
{
    std::vector<qgeom::nsVertex> vertices(100'000);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].position.x = float(i);
    cube.model.getMesh()->setData(vertices, {0, 1, 2});
    driver.Frame();
    const auto& dots = published.at(0);
    EXPECT_LE(dots.size(), 5000u);
    // Position x equals the vertex index, so a middle dot near 50,000 and a last one near 100,000
    // show that the dots span the mesh instead of being its first 5000.
    EXPECT_NEAR(dots.at(dots.size() / 2).position.x, 50'000, 100);
    EXPECT_NEAR(dots.back().position.x, 100'000, 100);
}

} // namespace
