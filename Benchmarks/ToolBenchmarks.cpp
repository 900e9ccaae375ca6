// Picking and sectioning a million triangles, against one bare pass over them.

#include "RatioTargets.h"
#include "qModelCreatorCore.h"
#include "qPicking.h"
#include "qScene.h"
#include "qSelectionManager.h"
#include "qToolMode.h"
#include "qToolVariables.h"
#include "support/ui/UIDriver.h"
#include "tools/qCrossSection.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>

namespace
{

// Rows run from pole to pole and columns go around, so 500 by 1000 gives 501,000 vertices and
// 1,000,000 triangles. Each pole is a whole row of vertices at one point, so half of the triangles
// touching it have no area.
StaticMesh MakeSphere(unsigned int rows, unsigned int columns)
{
    std::vector<qgeom::nsVertex> vertices;
    std::vector<unsigned int> indices;
    for (unsigned int row = 0; row <= rows; ++row)
    {
        const float down = glm::pi<float>() * float(row) / float(rows);
        for (unsigned int column = 0; column < columns; ++column)
        {
            const float around = glm::two_pi<float>() * float(column) / float(columns);
            const glm::vec3 point(std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around));
            // On a unit sphere around the origin a position is also its own outward normal, so one
            // vector fills both fields.
            vertices.push_back({point, point});

            const unsigned int here = row * columns + column;
            // The modulo closes the ring: column 999 of 1000 joins column 0 of the same row,
            // without a doubled seam.
            const unsigned int next = row * columns + (column + 1) % columns;
            // The last row only supplies vertices; indices made from it would point past the end
            // of the array.
            if (row < rows)
                indices.insert(indices.end(), {here, next, here + columns, next, next + columns, here + columns});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

ModelObject& Sphere()
{
    // The scene is shared by the benchmarks in this file, so the first caller builds the sphere
    // and later ones find it at the front.
    if (g_scene.IsEmpty())
        g_scene.Add("Sphere", MakeSphere(500, 1000)).setRotation({20, 30, 40});
    return *g_scene.GetObjects().front();
}

void BarePass(benchmark::State& state)
{
    const StaticMesh& mesh = *Sphere().model.getMesh();
    const glm::mat4 matrix = Sphere().getModelMatrix();
    for (auto _ : state)
    {
        glm::vec4 sum(0.0f);
        for (const unsigned int index : mesh.getIndices())
            sum += matrix * glm::vec4(mesh.getVertices()[index].position, 1.0f);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BarePass)->Unit(benchmark::kMillisecond);

void Pick(benchmark::State& state)
{
    // Builds the sphere before the timed loop starts.
    Sphere();
    for (auto _ : state)
        benchmark::DoNotOptimize(PickSurface({{0.1f, 0.2f, 5.0f}, {0.0f, 0.0f, -1.0f}}).value());
}
BENCHMARK(Pick)->Unit(benchmark::kMillisecond);
const RatioTarget pickTarget("Pick", "BarePass", 3.0);

void RebuildSection(benchmark::State& state)
{
    const ModelGeometryAccess geometry = GetMeshData(&Sphere());
    for (auto _ : state)
        rebuildSection(geometry);
    // Read after the loop, so it is the count left by the last rebuild.
    state.counters["segments"] = double(g_Cross.segments.size());
}
BENCHMARK(RebuildSection)->Unit(benchmark::kMillisecond);
const RatioTarget sectionTarget("RebuildSection", "BarePass", 3.0);

/// A frame in which nothing moved must not visit the mesh at all, even with its size on show.
void IdleFrame(benchmark::State& state)
{
    // Registration takes the addresses of these two variables, so they have to outlive this call.
    static bool drawGizmo = true;
    static float ringScale = 1.0f;
    RegisterVariable(Var::drawGizmo.name, &drawGizmo, VarType::Bool);
    RegisterVariable(Var::rotationGizmoScale.name, &ringScale, VarType::Float);
    g_SelectionManager.Select(&Sphere());
    BoundsMeasureTools();

    UIDriver driver([] { ModelCreatorCore().UpdateTick(); });
    // One untimed frame takes up the work that the new selection causes.
    driver.Frame();
    for (auto _ : state)
        driver.Frame();
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);
const RatioTarget idleTarget("IdleFrame", "BarePass", 0.05);

} // namespace
