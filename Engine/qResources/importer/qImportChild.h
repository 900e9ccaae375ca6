#pragma once

#include <sys/types.h>

namespace Assimp
{
class Importer;
}

/// The whole life of a process that the server forks ahead of the request it will serve: it warms up by importing a
/// small model of its own, waits on `orders` for an `ImportMessages::Order` and its files, takes its files and limits,
/// imports with `importer` (its copy of the server's, which no user's file has reached), says how it went on the reply
/// socket and ends, with a status of `MeshRecords::Exit`. It ends at once when `server`, its parent, is gone, or
/// closes `orders` without an order.
[[noreturn]] void ServeOneImport(int orders, pid_t server, Assimp::Importer& importer);
