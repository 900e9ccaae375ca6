// The import server: imports model files for the model service, each in a process of its own, so that a file that
// crashes, hangs or exhausts the importer takes down that process and not the editor.
//
//     quarn-import PARENT
//
// takes requests on descriptor 3 as qImportMessages.h lays them out, and forks a process for each that imports the
// file and writes its meshes as qMeshRecords.h lays them out. Starting once and forking spares every import the start
// of a program and the loading of the importer, while each still begins from the same untouched state. PARENT is the
// number of the process that started the server, which the server and its imports outlive by no more than an
// instant.

#include "qImportServer.h"
#include "qMeshRecords.h"

#include <assimp/Importer.hpp>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return MeshRecords::kMisused;
    // Should the editor die, the server dies with it, and its imports with the server. An editor that died before
    // this was asked is no longer the parent, and nothing would end the server.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(getppid()) != argv[1])
        return MeshRecords::kMisused;

    // Made here, so that no import pays for listing and making the readers of every format.
    Assimp::Importer importer;
    ServeImports(importer);
    return MeshRecords::kImported;
}
