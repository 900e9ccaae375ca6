#pragma once

#include <sys/types.h>

#include <span>

namespace Assimp
{
class Importer;
}

/// The whole life of a process that the server forks for a spare of the model service: it takes the spare's `files`
/// (`ImportMessages::SpareFile`), warms up by importing a small model of its own, waits on the spare's socket for an
/// `ImportMessages::Order` and its model file, takes its limits, imports with `importer` (its copy of the server's,
/// which no user's file has reached), says how it went on the same socket and ends, with a status of
/// `MeshRecords::Exit`. It ends at once when `server`, its parent, is gone, or when the service closes its end
/// without an order.
[[noreturn]] void ServeOneImport(std::span<const int> files, pid_t server, Assimp::Importer& importer);
