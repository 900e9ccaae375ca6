/*
 * Passes whole model files as bytes to ImportModel and checks the meshes that come back. Input
 * comes from sample files, short inline OBJ text or hand-built binary PLY data. Most tests look at
 * geometry or names, the others at whether an error is reported.
 */
#include "ResourceTest.h"
#include "qModelImport.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

using namespace testing;
using namespace std::string_literals;

namespace
{

ModelImport Import(const std::string& bytes, const std::string& extension)
{
    return ImportModel({bytes.begin(), bytes.end()}, extension, nullptr);
}

/// Counts the indices, each of which must name a vertex.
std::size_t CountIndices(const ModelImport& model)
{
    std::size_t count = 0;
    for (const MeshData& mesh : model.meshes)
    {
        // An index equal to the vertex count is already out of range, hence the strict comparison.
        EXPECT_THAT(mesh.indices, Each(Lt(mesh.vertices.size())));
        count += mesh.indices.size();
    }
    return count;
}

} // namespace

TEST(ModelImport, AllFiveFormatsComeOutAsTriangles)
{
    // Some extensions are deliberately wrong, empty, in mixed case or followed by white space, and
    // the import must still succeed.
    const struct
    {
        const char* file;
        const char* extension;
        std::size_t triangles;
    } cases[] = {
        {"STL/Spider_binary.stl", ".STL", 1368},
        {"STL/Spider_ascii.stl", ".3ds", 1368},
        {"STL/triangle.stl", "", 1},
        {"OBJ/box.obj", ".Obj \n", 12},
        {"PLY/cube.ply", ".ply", 12},
        {"PLY/cube_binary.ply", ".ply", 12},
        {"PLY/Wuson.ply", ".ply", 3732},
        {"FBX/box.fbx", ".fbx", 12},
        {"Collada/cube_triangulate.dae", ".dae", 12},
    };
    for (const auto& [file, extension, triangles] : cases)
    {
        const ModelImport model = Import(Sample(file), extension);
        EXPECT_TRUE(model.succeeded) << file << ": " << model.error;
        // Three indices per triangle, so a box of 12 triangles must give 36.
        EXPECT_EQ(CountIndices(model), 3 * triangles) << file;
    }
}

TEST(ModelImport, VerticesAreJoinedAndGainNormalsTangentsAndFlippedCoordinates)
{
    // Two triangles use six corners but only four distinct ones, so joining leaves four vertices.
    // The third corner's v of 0.25 comes out as 1 - 0.25 = 0.75. The face lies in the plane x = 0
    // and u grows along y, which gives the normal and tangent expected below.
    const ModelImport model = Import(
        "v 0 0 0\nv 0 2 0\nv 0 2 2\nv 0 0 2\nvt 0 0\nvt 1 0\nvt 1 0.25\nvt 0 0.25\nf 1/1 2/2 3/3\nf 1/1 3/3 4/4\n",
        ".obj");
    ASSERT_THAT(model.meshes, SizeIs(1));
    EXPECT_THAT(model.meshes[0].indices, ElementsAre(0, 1, 2, 0, 2, 3));

    const qgeom::nsVertex& corner = model.meshes[0].vertices.at(2);
    EXPECT_EQ(corner.position, glm::vec3(0, 2, 2));
    EXPECT_EQ(corner.texCoord, glm::vec2(1, 0.75));
    EXPECT_NEAR(corner.normal.x, 1, 1e-5);
    EXPECT_NEAR(corner.tangent.y, 1, 1e-5);
    // Either direction along z is accepted.
    EXPECT_NEAR(std::abs(corner.bitangent.z), 1, 1e-5);
}

TEST(ModelImport, WhatAMeshLacksTakesItsDefault)
{
    // A lone line segment has no normals or texture coordinates and keeps two indices instead of
    // being dropped.
    const ModelImport model = Import("v 1 2 3\nv 4 5 6\nl 1 2\n", ".obj");
    ASSERT_THAT(model.meshes, SizeIs(1));
    EXPECT_THAT(model.meshes[0].indices, ElementsAre(0, 1));
    // FieldsAre goes by declaration order, so reordering the members of nsVertex changes what this
    // list checks.
    EXPECT_THAT(model.meshes[0].vertices.at(1), FieldsAre(glm::vec3(4, 5, 6), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0),
                                                          glm::vec3(0, 1, 0), glm::vec2(0, 0)));
}

TEST(ModelImport, MeshesAreNamedAfterTheirNodesAndKeepTheirOwnCoordinates)
{
    const ModelImport model = Import(Sample("FBX/cubes_with_names.fbx"), ".fbx");
    const auto named = [](const char* name) { return Field(&MeshData::name, name); };
    // Names are not made unique: two of the four meshes share one.
    ASSERT_THAT(model.meshes, ElementsAre(named("Cube2"), named("Куб1"), named("Cube3"), named("Куб1")));
    for (const MeshData& cube : model.meshes)
    {
        // Positions around a cube's own origin cancel out. A sum far from zero would mean that the
        // node's placement had been applied to the vertices.
        glm::vec3 sum(0);
        for (const qgeom::nsVertex& vertex : cube.vertices)
            sum += vertex.position;
        EXPECT_NEAR(glm::length(sum), 0, 1e-3) << cube.name << " is not centred on its own origin";
    }
}

TEST(ModelImport, GarbageFailsWithAReason)
{
    for (const char* extension : {".stl", ".obj", ".ply", ".fbx", ".dae"})
    {
        const ModelImport model = Import(std::string(500, '\x7f'), extension);
        EXPECT_FALSE(model.succeeded) << extension;
        EXPECT_NE(model.error, "") << extension;
    }
}

TEST(ModelImport, ADamagedFbxTextureThatNothingUsesIsPassedOver)
{
    std::string text = Sample("FBX/box_orphant_embedded_texture.fbx");
    // Damages one character inside the embedded data; the geometry must still arrive.
    text[text.find("\"AAAKAAAA") + 100] = '?';
    EXPECT_GT(CountIndices(Import(text, ".fbx")), 0u);
}

TEST(ModelImport, BinaryPlyDataMayStartWithALineFeed)
{
    // Three vertices of three one-byte coordinates, the first being (10, 0, 0) because a line feed
    // is byte 10. A reader that swallowed it as part of the header would shift everything after
    // it. The s suffix keeps the zero bytes, at which a plain C string would end.
    const std::string vertices = "\n\0\0\1\0\0\0\1\0"s;
    for (const std::string& bytes :
         {BinaryPly("little", vertices + "\3\0\0\1\0\2\0"s), BinaryPly("big", vertices + "\3\0\0\0\1\0\2"s, "\r\n")})
    {
        const ModelImport model = Import(bytes, ".ply");
        // Stops here on failure, since the next line needs a first mesh.
        ASSERT_EQ(CountIndices(model), 3u) << model.error;
        EXPECT_EQ(model.meshes[0].vertices[0].position, glm::vec3('\n', 0, 0));
    }
}

TEST(ModelImport, PointCloudsAndSloppyPlyFilesStillLoad)
{
    // Only the absence of an error is required, as a point cloud has no triangles to count.
    for (const char* file : {"PLY/points.ply", "PLY/issue623.ply", "PLY/float-color.ply"})
        EXPECT_EQ(Import(Sample(file), ".ply").error, "") << file;
}
