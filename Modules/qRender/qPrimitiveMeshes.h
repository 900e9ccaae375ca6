#pragma once

#include "qStaticMesh.h"

// Simple meshes around the origin, with outward normals and counter-clockwise triangles.

/// With edges of length `size`: 24 vertices, 12 triangles.
QRENDER_API StaticMesh MakeCubeMesh(float size = 2.0f);
/// Of radius 1.
StaticMesh MakeSphereMesh();
/// A base of diameter 1 at the origin, and the tip at y = 1.
StaticMesh MakeConeMesh();
/// With edges of length 1, facing up.
StaticMesh MakeSquareMesh();
/// Ten by ten unit cells of thin strips, facing up.
StaticMesh MakeGridMesh();
