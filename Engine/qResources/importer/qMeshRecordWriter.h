#pragma once

struct aiScene;

/// Writes the meshes of `scene` to the file in memory at `descriptor`, converting each vertex straight into it.
/// False when the records do not fit in memory.
bool WriteMeshRecords(const aiScene& scene, int descriptor);
