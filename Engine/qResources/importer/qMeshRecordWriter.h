#pragma once

#include "platform/qOpenFile.h"

#include <cstdint>
#include <optional>

struct aiScene;

/// Writes the meshes of `scene` to the empty file in memory `records`, converting each vertex straight into it. Their
/// size, or nothing when the records do not fit in memory.
std::optional<std::uint64_t> WriteMeshRecords(const aiScene& scene, const OpenFile& records);
