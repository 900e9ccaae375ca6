// The import program: imports one model file for the model service, in a process of its own, so that a file that
// crashes, hangs or exhausts the importer takes down this process and not the editor.
//
//     quarn-import HINT MEMORY_LIMIT PARENT
//
// reads the model file from standard input, with HINT its format's extension (".ply"), under an address-space limit of
// MEMORY_LIMIT bytes (0 for none), and writes its meshes to descriptor 3 as qMeshRecords.h lays them out. PARENT is
// the number of the process that started it, which it outlives by no more than an instant. Its exit status says how
// it went.

#include "qMeshRecordWriter.h"
#include "qMeshRecords.h"
#include "qModelScene.h"

#include <assimp/Importer.hpp>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{

/// Before the first byte of the file is read, so that nothing in it can take more.
bool LimitMemory(const char* limitText)
{
    char* end = nullptr;
    const unsigned long long limit = std::strtoull(limitText, &end, 10);
    if (end == limitText || *end != '\0')
        return false;
    if (limit == 0)
        return true;
    const rlimit bound{limit, limit};
    return setrlimit(RLIMIT_AS, &bound) == 0;
}

[[noreturn]] void OutOfMemory()
{
    _exit(MeshRecords::kOutOfMemory);
}

std::vector<char> ReadModelFile()
{
    struct stat status = {};
    if (fstat(STDIN_FILENO, &status) != 0 || status.st_size <= 0)
        return {};
    std::vector<char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t used = 0;
    while (used < bytes.size())
    {
        const ssize_t count =
            TEMP_FAILURE_RETRY(pread(STDIN_FILENO, bytes.data() + used, bytes.size() - used, static_cast<off_t>(used)));
        if (count <= 0)
            break;
        used += static_cast<std::size_t>(count);
    }
    bytes.resize(used);
    return bytes;
}

void WriteReason(const std::string& reason)
{
    std::size_t written = 0;
    while (written < reason.size())
    {
        const ssize_t count = TEMP_FAILURE_RETRY(
            write(MeshRecords::kRecordsDescriptor, reason.data() + written, reason.size() - written));
        if (count <= 0)
            return;
        written += static_cast<std::size_t>(count);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || !LimitMemory(argv[2]))
        return MeshRecords::kMisused;
    // Should the editor die, its import dies with it. An editor that died before this was asked is no longer the
    // parent, and nothing would wait for the import or end it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(getppid()) != argv[3])
        return MeshRecords::kMisused;
    // Every failed allocation ends the import here, even one that the importer would catch and pass over.
    std::set_new_handler(OutOfMemory);

    std::vector<char> bytes = ReadModelFile();
    Assimp::Importer importer;
    std::string reason;
    const aiScene* scene = ReadModelScene(importer, bytes, argv[1], reason);
    if (!scene)
    {
        WriteReason(reason);
        return MeshRecords::kImportFailed;
    }
    std::vector<char>().swap(bytes);
    return WriteMeshRecords(*scene, MeshRecords::kRecordsDescriptor) ? MeshRecords::kImported
                                                                     : MeshRecords::kOutOfMemory;
}
