#include "tools/qMeshSlicing.h"

#include "qStaticMesh.h"
#include "qVectorMath.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace
{

struct Corner
{
    glm::vec3 position;
    float height; ///< In front of the plane.

    bool InFront() const { return height > 0.0f; }
};

/// Always computed from behind the plane to its front, so that both triangles of an edge get the very same point.
glm::vec3 Crossing(const Corner& a, const Corner& b)
{
    const Corner& behind = a.InFront() ? b : a;
    const Corner& front = a.InFront() ? a : b;
    return behind.position + (front.position - behind.position) * (behind.height / (behind.height - front.height));
}

/// For a triangle with corners on both sides of the plane.
SectionSegment CrossTriangle(const Corner& a, const Corner& b, const Corner& c)
{
    if (b.InFront() == c.InFront())
        return {Crossing(a, b), Crossing(a, c)};
    if (a.InFront() == c.InFront())
        return {Crossing(b, c), Crossing(b, a)};
    return {Crossing(c, a), Crossing(c, b)};
}

/// Walks from segment to segment. Ends are numbered: 2i is `a` of segment i, and 2i + 1 is its `b`.
class SegmentWalker
{
public:
    explicit SegmentWalker(const std::vector<SectionSegment>& segments)
        : m_segments(segments), m_partners(2 * segments.size(), kLoose), m_walked(segments.size())
    {
        std::vector<std::size_t> ends(EndCount());
        std::iota(ends.begin(), ends.end(), 0);
        std::ranges::sort(ends, {}, [&](std::size_t end) { return std::tie(At(end).x, At(end).y, At(end).z); });
        for (std::size_t i = 1; i < ends.size(); ++i)
        {
            if (IsLoose(ends[i - 1]) && At(ends[i - 1]) == At(ends[i]))
            {
                m_partners[ends[i - 1]] = ends[i];
                m_partners[ends[i]] = ends[i - 1];
            }
        }
    }

    std::size_t EndCount() const { return m_partners.size(); }
    bool IsLoose(std::size_t end) const { return m_partners[end] == kLoose; }
    bool IsWalked(std::size_t end) const { return m_walked[end / 2]; }

    std::vector<glm::vec3> WalkFrom(std::size_t end)
    {
        std::vector<glm::vec3> chain{At(end)};
        while (end != kLoose && !IsWalked(end))
        {
            m_walked[end / 2] = true;
            const std::size_t farEnd = end ^ 1;
            chain.push_back(At(farEnd));
            end = m_partners[farEnd];
        }
        return chain;
    }

private:
    static constexpr std::size_t kLoose = -1;

    const glm::vec3& At(std::size_t end) const { return end % 2 ? m_segments[end / 2].b : m_segments[end / 2].a; }

    const std::vector<SectionSegment>& m_segments;
    std::vector<std::size_t> m_partners; ///< For each end, the end of another segment at the same point.
    std::vector<bool> m_walked;
};

} // namespace

std::vector<SectionSegment> SliceMesh(const StaticMesh& mesh, const glm::mat4& modelMatrix, const glm::vec3& origin,
                                      const glm::vec3& normal)
{
    // The plane goes to the mesh, so that only the few crossings have to go to the world.
    const glm::vec3 slope = normal * glm::mat3(modelMatrix);
    const float base = glm::dot(glm::vec3(modelMatrix[3]) - origin, normal);
    const Bounds& box = mesh.getBounds();
    const glm::bvec3 rising = glm::greaterThan(slope, glm::vec3(0.0f));
    const auto heightOf = [&](const glm::vec3& position) { return glm::dot(position, slope) + base; };
    if (heightOf(glm::mix(box.max, box.min, rising)) > 0.0f || heightOf(glm::mix(box.min, box.max, rising)) <= 0.0f)
        return {};

    const auto& vertices = mesh.getVertices();
    const auto& indices = mesh.getIndices();
    std::vector<float> heights(vertices.size());
    std::ranges::transform(vertices, heights.begin(), heightOf, &qgeom::nsVertex::position);
    const auto inFront = [&](std::size_t i) { return heights[indices[i]] > 0.0f; };
    const auto corner = [&](std::size_t i) { return Corner{vertices[indices[i]].position, heights[indices[i]]}; };

    std::vector<SectionSegment> segments;
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        if (inFront(i) == inFront(i + 1) && inFront(i) == inFront(i + 2))
            continue;
        const SectionSegment local = CrossTriangle(corner(i), corner(i + 1), corner(i + 2));
        const SectionSegment world{modelMatrix * glm::vec4(local.a, 1.0f), modelMatrix * glm::vec4(local.b, 1.0f)};
        if (world.a != world.b && AllFinite(world.a) && AllFinite(world.b))
            segments.push_back(world);
    }
    return segments;
}

std::vector<std::vector<glm::vec3>> ChainSegments(const std::vector<SectionSegment>& segments)
{
    SegmentWalker walker(segments);
    std::vector<std::vector<glm::vec3>> chains;
    // Open chains first, from their loose ends: begun in the middle, one would come out as two.
    for (const bool looseOnly : {true, false})
    {
        for (std::size_t end = 0; end < walker.EndCount(); ++end)
        {
            if (!walker.IsWalked(end) && (!looseOnly || walker.IsLoose(end)))
                chains.push_back(walker.WalkFrom(end));
        }
    }
    return chains;
}
