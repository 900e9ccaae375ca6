/*
 * Builds the primitive meshes from two shapes: flat quads, and rings turned around the y axis.
 * Each Make function fills a local MeshBuilder and ends with Finish, which moves the vectors into
 * a StaticMesh and leaves the builder spent. Which way a face looks follows from the order of the
 * calls and arguments: swapping u and v, or adding rings from the top down, turns it round.
 */
#include "qPrimitiveMeshes.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace
{

constexpr unsigned int kSegments = 32;
constexpr int kSphereRings = 16;
constexpr int kGridHalfCells = 5;
constexpr float kGridLineHalfWidth = 0.015f;

constexpr glm::vec3 kX{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kY{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kZ{0.0f, 0.0f, 1.0f};

class MeshBuilder
{
public:
    /// Reaches from `center` by `u` and by `v` to either side, and faces along u x v.
    void AddQuad(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v)
    {
        const auto first = static_cast<unsigned int>(m_vertices.size());
        // Counter-clockwise seen from the side that u x v points to. The two must span an area, or
        // there is no normal to normalize.
        for (const glm::vec3& corner : {-u - v, u - v, u + v, v - u})
            m_vertices.push_back({.position = center + corner, .normal = glm::normalize(glm::cross(u, v))});
        AddQuadIndices(first, first + 1, first + 2, first + 3);
    }

    /// Turns a point (radius, height) around the y axis, and joins the ring to the one before, which lies below it.
    void AddRing(const glm::vec2& point, const glm::vec2& normal)
    {
        const auto first = static_cast<unsigned int>(m_vertices.size());
        for (unsigned int i = 0; i < kSegments; ++i)
        {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
            const glm::vec3 outward(std::sin(angle), 0.0f, std::cos(angle));
            m_vertices.push_back(
                {.position = outward * point.x + kY * point.y, .normal = outward * normal.x + kY * normal.y});

            // The last segment closes the ring: for i = 31, next is 32 % 32 = 0.
            const unsigned int next = (i + 1) % kSegments;
            // The first ring has nothing below it to join. The test counts vertices, so a builder
            // that takes rings must hold nothing else.
            if (first > 0)
                AddQuadIndices(first - kSegments + i, first - kSegments + next, first + next, first + i);
        }
    }

    StaticMesh Finish() { return {std::move(m_vertices), std::move(m_indices)}; }

private:
    void AddQuadIndices(unsigned int a, unsigned int b, unsigned int c, unsigned int d)
    {
        m_indices.insert(m_indices.end(), {a, b, c, a, c, d});
    }

    std::vector<qgeom::nsVertex> m_vertices;
    std::vector<unsigned int> m_indices;
};

} // namespace

StaticMesh MakeCubeMesh(float size)
{
    const glm::mat3 half(size * 0.5f);
    MeshBuilder mesh;
    for (int axis = 0; axis < 3; ++axis)
    {
        // The wrap keeps u x v along the axis: for axis 1, u is z and v is x, and their cross
        // product is y.
        const glm::vec3 u = half[(axis + 1) % 3];
        const glm::vec3 v = half[(axis + 2) % 3];
        mesh.AddQuad(half[axis], u, v);
        mesh.AddQuad(-half[axis], v, u);
    }
    return mesh.Finish();
}

StaticMesh MakeSphereMesh()
{
    MeshBuilder mesh;
    for (int ring = 0; ring <= kSphereRings; ++ring)
    {
        const float angle = glm::pi<float>() * static_cast<float>(ring) / kSphereRings;
        // Starts at the bottom pole, (0, -1), because AddRing joins upwards. On the unit circle a
        // point is its own normal.
        const glm::vec2 point(std::sin(angle), -std::cos(angle));
        mesh.AddRing(point, point);
    }
    return mesh.Finish();
}

StaticMesh MakeConeMesh()
{
    const glm::vec2 down(0.0f, -1.0f);
    // Perpendicular to the side, which runs by (-0.5, 1): 1 * -0.5 + 0.5 * 1 = 0.
    const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
    MeshBuilder mesh;
    mesh.AddRing({0.0f, 0.0f}, down);
    mesh.AddRing({0.5f, 0.0f}, down);
    // The base edge comes twice, once for each normal, to keep the crease sharp. The strip between
    // the copies has no area.
    mesh.AddRing({0.5f, 0.0f}, slope);
    mesh.AddRing({0.0f, 1.0f}, slope);
    return mesh.Finish();
}

StaticMesh MakeSquareMesh()
{
    MeshBuilder mesh;
    mesh.AddQuad({}, kZ * 0.5f, kX * 0.5f);
    return mesh.Finish();
}

StaticMesh MakeGridMesh()
{
    constexpr auto kHalfLength = static_cast<float>(kGridHalfCells);
    MeshBuilder mesh;
    // From -5 to 5 inclusive makes 11 lines each way, the borders of 10 cells.
    for (int line = -kGridHalfCells; line <= kGridHalfCells; ++line)
    {
        const auto offset = static_cast<float>(line);
        mesh.AddQuad(kX * offset, kZ * kHalfLength, kX * kGridLineHalfWidth);
        mesh.AddQuad(kZ * offset, kZ * kGridLineHalfWidth, kX * kHalfLength);
    }
    return mesh.Finish();
}
