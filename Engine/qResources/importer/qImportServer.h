#pragma once

namespace Assimp
{
class Importer;
}

/// Serves the model service's requests on `ImportMessages::kRequestsDescriptor`, each in a process of its own that it
/// forks, so that every import starts from this process's state: the importer loaded and never used. Returns when the
/// service has closed its end, having ended every import that still runs.
void ServeImports(Assimp::Importer& importer);
