#pragma once

#include "qImportMessages.h"

#include <sys/types.h>

#include <array>
#include <cstdint>

namespace Assimp
{
class Importer;
}

/// What one import is given: the files that came with its request, in the order of `ImportMessages::RequestFile`.
struct ImportOrder
{
    std::array<int, ImportMessages::kRequestFiles> files;
    const char* hint;
    std::uint64_t memoryBytes; ///< 0 for no limit.
};

/// The whole life of a process that the server has just forked to import one file: it takes its files, its limits,
/// imports with `importer` (the server's own, never used) and ends, with a status of `MeshRecords::Exit`. It ends at
/// once when `server`, its parent, is gone already.
[[noreturn]] void RunImport(const ImportOrder& order, pid_t server, Assimp::Importer& importer);
