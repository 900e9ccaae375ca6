#pragma once

#include "qScene.h"

#include <string>

/// A cube around the origin with edges of length `size`: 24 vertices, 12 triangles, normals outward.
StaticMesh MakeCubeMesh(float size = 2.0f);

/// Adds such a cube to `g_scene`.
ModelObject& AddCube(const glm::vec3& position = glm::vec3(0.0f), float size = 2.0f, const std::string& name = "Cube");
