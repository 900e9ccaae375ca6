// The import server: imports model files for the model service, each in a process of its own, so that a file that
// crashes, hangs or exhausts the importer takes down that process and not the editor.
//
//     quarn-import
//
// takes requests for spares on descriptor 3 as qImportMessages.h lays them out, and forks a process for each, which
// takes one file from the service, imports it and writes its meshes as qMeshRecords.h lays them out. Starting once and
// forking spares every import the start of a program and the loading of the importer, while each still begins from
// the same untouched state.
//
// The server ends when the other end of its socket closes, as it does when the editor dies. (A signal on the death of
// its parent would come when the thread that started it ends, which for a loader thread is long before the editor.)

#include "qImportServer.h"
#include "qMeshRecords.h"

#include <assimp/Importer.hpp>

int main(int argc, char** /*argv*/)
{
    if (argc != 1)
        return MeshRecords::kMisused;
    // Made here, so that no import pays for listing and making the readers of every format.
    Assimp::Importer importer;
    ServeImports(importer);
    return 0;
}
