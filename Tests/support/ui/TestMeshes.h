#pragma once

#include "qPrimitiveMeshes.h"
#include "qScene.h"

#include <string>

/// Adds a cube with edges of length `size` to `g_scene`: 24 vertices, 12 triangles, normals outward.
inline ModelObject& AddCube(const glm::vec3& position = glm::vec3(0.0f), float size = 2.0f,
                            const std::string& name = "Cube")
{
    ModelObject& cube = g_scene.Add(name, MakeCubeMesh(size));
    cube.set_Position(position);
    return cube;
}
