/*
 * Draws one overlay for one frame, copies the vertices it left in ImGui's background draw list,
 * and recognises what was drawn by its exact colour. The box around a colour gives the size and
 * place of a dot or legend end, and the number of yellow vertices gives the length of a label.
 */
#include "qCamera.h"
#include "support/editor/EditorTest.h"
#include "tools/qMeasureTools.h"
#include "ui/qPanel.h"
#include "viewport/qHeatMap.h"
#include "viewport/qWorldLabels.h"

namespace
{

constexpr ImU32 kRed = IM_COL32(255, 0, 0, 255);
constexpr ImU32 kGreen = IM_COL32(0, 255, 0, 255);
constexpr ImU32 kBlue = IM_COL32(0, 0, 255, 255);
constexpr ImU32 kYellow = IM_COL32(255, 255, 0, 255);
const glm::vec3 kBehindCamera{0, 0, 20};

/// The camera looks at the origin, which is at (640, 360) on the screen.
struct WorldOverlaysTest : EditorTest
{
    WorldOverlaysTest() { camera.LookAt({0, 0, 10}, {0, 0, 0}); }

    void Draw(void (*overlay)())
    {
        driver.SetDraw([&] {
            overlay();
            // Copied within the frame, before ImGui clears the list for the next one.
            const ImVector<ImDrawVert>& drawn = driver.ui().GetBackgroundDrawList()->VtxBuffer;
            vertices.assign(drawn.begin(), drawn.end());
        });
        driver.Frame();
    }

    void DrawDots(const std::vector<DebugDeformationPoint>& points)
    {
        SetDeformationOverlay(points.data(), static_cast<int>(points.size()));
        Draw(DrawHeatMap);
    }

    /// The box around what was drawn in that colour.
    UIRect Extent(ImU32 color) const
    {
        // A colour that was not drawn leaves this box inside out, with a size of minus infinity.
        // The size checks catch that, while a lone upper bound on `max` would pass.
        UIRect box{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
        for (const ImDrawVert& vertex : vertices)
        {
            if (vertex.col != color)
                continue;
            box.min = {std::min(box.min.x, vertex.pos.x), std::min(box.min.y, vertex.pos.y)};
            box.max = {std::max(box.max.x, vertex.pos.x), std::max(box.max.y, vertex.pos.y)};
        }
        return box;
    }

    // ImGui draws a visible character as a quad of four vertices.
    std::size_t Glyphs() const { return std::ranges::count(vertices, kYellow, &ImDrawVert::col) / 4; }

    std::vector<ImDrawVert> vertices;
};

TEST_F(WorldOverlaysTest, DotsRunFromSmallAndBlueToLargeAndRed)
{
    // 10, 20 and 30 become heat 0, 0.5 and 1, with radii 3, 6 and 9. The infinite value must stay
    // out of the range, or 30 would no longer be the hot end.
    DrawDots({{{-2, 0, 0}, 10}, {{0, 0, 0}, 20}, {{0, 2, 0}, 30}, {kBehindCamera, 30}, {{1, 1, 0}, INFINITY}});

    EXPECT_NEAR(Extent(kBlue).Size().x / 2, 3, 0.6);
    EXPECT_NEAR(Extent(kGreen).Size().x / 2, 6, 0.6);
    EXPECT_NEAR(Extent(kRed).Size().x / 2, 9, 0.6);
    EXPECT_NEAR(Extent(kGreen).Center().x, 640, 0.1);
    EXPECT_NEAR(Extent(kGreen).Center().y, 360, 0.1);
    EXPECT_LT(Extent(kBlue).max.x, 640);
    EXPECT_LT(Extent(kRed).max.y, 360);
}

TEST_F(WorldOverlaysTest, ExtremeValuesGiveSoundDotsOrNone)
{
    DrawDots({{{}, 0.5f}, {{}, 0.5f}});
    EXPECT_NEAR(Extent(kGreen).Size().x / 2, 6, 0.6) << "equal values are their own heat";

    // A lone value is its own heat here too: the colour stops at red and the radius at 18.
    DrawDots({{{}, 1e30f}});
    EXPECT_NEAR(Extent(kRed).Size().x / 2, 18, 0.6);

    // The difference of these two overflows a float, yet the hot end keeps its usual radius of 9.
    DrawDots({{{}, -FLT_MAX}, {{}, FLT_MAX}});
    EXPECT_NEAR(Extent(kRed).Size().x / 2, 9, 0.6);

    DrawDots({{{}, NAN}, {{}, -INFINITY}, {{}, -5}, {{NAN, 0, 0}, -5}});
    EXPECT_TRUE(vertices.empty());
}

TEST_F(WorldOverlaysTest, TheLegendStandsBesideItsPanelWithTheHotEndUp)
{
    *Var::showDeformationMap = true;
    DrawDots({});
    EXPECT_EQ(Extent(kBlue).min.x, 12);
    EXPECT_EQ(Extent(kBlue).max, ImVec2(32, 225));
    EXPECT_EQ(Extent(kRed).max.y, 25);

    UIPanel& panel = panels.emplace_back();
    panel.name = "Blocking undercuts";
    panel.windowPos = {100, 50};
    panel.windowSize = {200, 400};
    DrawDots({});
    // The panel's top right corner is (300, 50), and the legend keeps its offset of (32, 225) from
    // there.
    EXPECT_EQ(Extent(kBlue).max, ImVec2(332, 275));
}

TEST_F(WorldOverlaysTest, BoundsLabelsHideTheDistanceLabel)
{
    g_DistanceInfo = {.active = true, .distance = 12.345f};
    Draw(DrawMeasurementLabels);
    EXPECT_EQ(Glyphs(), std::size("12.35mm") - 1);
    EXPECT_NEAR(Extent(kYellow).min.x, 640, 3);
    EXPECT_GE(Extent(kYellow).min.y, 360);

    g_BoundsInfo = {.visible = true, .sizeX = 1, .sizeY = 20, .sizeZ = 3, .labelPosZ = kBehindCamera};
    Draw(DrawMeasurementLabels);
    // 6 and 7 characters: Z is behind the camera, and the distance, though still active, is not
    // drawn.
    EXPECT_EQ(Glyphs(), std::size("X:1.00Y:20.00") - 1);
}

} // namespace
