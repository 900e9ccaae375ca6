/*
 * Checks the section tool, which cuts a model with the plane in the global g_Cross and chains the
 * resulting segments into contours. Cut sets the plane, derives its basis and rebuilds the section
 * from the cube's geometry, in that order, and the tests then read the segments and contours back
 * from g_Cross.
 */
#include "ToolTest.h"
#include "qPlanes.h"
#include "tools/qCrossSection.h"

namespace
{

class Section : public ToolTest
{
protected:
    void Cut(const glm::vec3& origin, const glm::vec3& normal)
    {
        g_Cross.origin = origin;
        g_Cross.normal = glm::normalize(normal);
        buildPlaneBasis(g_Cross.normal, g_Cross.u, g_Cross.v);
        rebuildSection(GetMeshData(&cube));
    }

    static float Length(const std::vector<glm::vec2>& contour)
    {
        // Sums only neighbouring points, so a closed outline has its full length only if its first
        // point is repeated at the end.
        float length = 0;
        for (std::size_t i = 1; i < contour.size(); ++i)
            length += glm::distance(contour[i - 1], contour[i]);
        return length;
    }

    ModelObject& cube = AddCube();
};

TEST_F(Section, ACubeGivesOneClosedOutlineOfTheRightLength)
{
    struct Case
    {
        const char* name;
        glm::vec3 origin, normal;
        float length;
    };
    const float root2 = std::sqrt(2.0f);
    g_Cross.searchThickness = 1e-4f;
    // The cube reaches from -1 to 1. Cutting through opposite edges gives a rectangle of 2 by 2 *
    // root2, hence 4 + 4 * root2, and three corners give a triangle with sides of 2 * root2.
    // Planes through edges, corners or faces touch several triangles at once, yet must still yield
    // a single outline.
    for (const Case& cut :
         {Case{"square", {0, 0, 0.3f}, {0, 0, 1}, 8}, Case{"hexagon", {0, 0, 0}, {1, 1, 1}, 6 * root2},
          Case{"through two edges", {0, 0, 0}, {1, 1, 0}, 4 + 4 * root2},
          Case{"through three corners", {1, 1, -1}, {1, 1, 1}, 6 * root2},
          Case{"in the top face", {0, 1, 0}, {0, 1, 0}, 8}, Case{"in the bottom face", {0, -1, 0}, {0, 1, 0}, 8}})
    {
        SCOPED_TRACE(cut.name);
        Cut(cut.origin, cut.normal);
        ASSERT_EQ(g_Cross.contours.size(), 1u);
        EXPECT_EQ(g_Cross.contours[0].front(), g_Cross.contours[0].back());
        EXPECT_NEAR(Length(g_Cross.contours[0]), cut.length, 1e-3f);
    }
}

TEST_F(Section, TheObjectIsCutWhereItStands)
{
    cube.set_Position({10, 0, 0});
    cube.setRotation({0, 90, 0});
    cube.setScale({1, 2, 3});
    // Scaled first and then turned, the cube reaches 3 along x, from 7 to 13, so 12.5 cuts a
    // rectangle of 2 by 4. Turned first, it would end at 11 and be missed.
    Cut({12.5f, 0, 0}, {1, 0, 0});
    ASSERT_EQ(g_Cross.contours.size(), 1u);
    EXPECT_NEAR(Length(g_Cross.contours[0]), 2 * (2 + 4), 1e-3f);
    for (const SectionSegment& segment : g_Cross.segments)
        EXPECT_NEAR(segment.a.x, 12.5f, 1e-4f);

    // A plane that misses must also clear the previous result.
    Cut({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(g_Cross.segments.empty() && g_Cross.contours.empty());
}

TEST_F(Section, OpenChainsComeOutWholeWhateverTheOrderOfTheirSegments)
{
    const auto at = [](float x) { return glm::vec3(x, 0, 0); };
    // The third segment runs backwards and the last one joins at the front, so the chain 0, 1, 2,
    // 3 has to grow at both ends.
    const auto chains = ChainSegments({{at(1), at(2)}, {at(7), at(8)}, {at(3), at(2)}, {at(0), at(1)}});
    EXPECT_THAT(chains, testing::UnorderedElementsAre(testing::SizeIs(2), testing::SizeIs(4)));
}

TEST_F(Section, GeometryOfADestroyedObjectGivesAnEmptySection)
{
    Cut({0, 0, 0}, {0, 0, 1});
    const ModelGeometryAccess kept = GetMeshData(&cube);
    // This destroys the cube, so the reference to it must not be used afterwards.
    g_scene.Clear();
    rebuildSection(kept);
    EXPECT_TRUE(g_Cross.segments.empty());
}

TEST_F(Section, ThePlaneStartsInTheObjectAndKeepsItsPlaceAcrossToolChanges)
{
    cube.set_Position({5, 6, 7});
    g_SelectionManager.Select(&cube);
    EnableCrossSection2D();
    driver.Frame();
    EXPECT_EQ(g_Cross.origin, glm::vec3(5, 6, 7));

    // A moved plane, still inside the cube's 6 to 8, shows whether re-enabling the tool resets it.
    g_Cross.origin.z = 7.5f;
    *Var::blockMouseRotation = true;
    DisableTools();
    EXPECT_FALSE(*Var::blockMouseRotation);
    EnableCrossSection2D();
    driver.Frame();
    EXPECT_EQ(g_Cross.origin.z, 7.5f);
}

} // namespace
