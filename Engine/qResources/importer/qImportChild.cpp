#include "qImportChild.h"

#include "qMeshRecordWriter.h"
#include "qMeshRecords.h"
#include "qModelScene.h"

#include <assimp/Importer.hpp>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <new>
#include <string>
#include <vector>

namespace
{

/// What the importer may print while it reads a file: far more than any message, and the parent quotes only the last
/// line. Past it, writes fail rather than fill the machine's memory through the file in memory that holds them.
constexpr rlim_t kLongestOutput = rlim_t{1} << 20;

/// The descriptors of an import, as `MeshRecords` describes them.
constexpr int kModel = STDIN_FILENO;
constexpr int kFirstUnused = MeshRecords::kRecordsDescriptor + 1;

[[noreturn]] void OutOfMemory()
{
    _exit(MeshRecords::kOutOfMemory);
}

/// Puts the files of the request where an import has them, and closes every other descriptor, those of the server
/// and of the other imports among them. The files may lie anywhere, inside the target range too, so each is first
/// duplicated above every one of them.
bool PlaceFiles(const ImportOrder& order)
{
    using namespace ImportMessages;
    const int sources[] = {order.files[kModelFile], order.files[kOutputFile], order.files[kOutputFile],
                           order.files[kRecordsFile]};
    int above = kFirstUnused;
    for (const int file : order.files)
        above = std::max(above, file + 1);
    for (int target = 0; target < kFirstUnused; ++target)
    {
        if (dup2(sources[target], above + target) < 0)
            return false;
    }
    for (int target = 0; target < kFirstUnused; ++target)
    {
        if (dup2(above + target, target) < 0)
            return false;
    }
    return close_range(kFirstUnused, ~0U, 0) == 0;
}

/// Before the first byte of the file is read, so that nothing in it can take more.
bool SetLimits(std::uint64_t memoryBytes)
{
    if (memoryBytes != 0)
    {
        const rlimit memory{memoryBytes, memoryBytes};
        if (setrlimit(RLIMIT_AS, &memory) != 0)
            return false;
    }
    rlimit output = {};
    getrlimit(RLIMIT_FSIZE, &output);
    output.rlim_cur = std::min(output.rlim_max, kLongestOutput);
    signal(SIGXFSZ, SIG_IGN);
    // Every failed allocation ends the import here, even one that the importer would catch and pass over.
    std::set_new_handler(OutOfMemory);
    return setrlimit(RLIMIT_FSIZE, &output) == 0;
}

/// The records may be as large as the memory limit allows.
void LiftOutputLimit()
{
    rlimit output = {};
    getrlimit(RLIMIT_FSIZE, &output);
    output.rlim_cur = output.rlim_max;
    setrlimit(RLIMIT_FSIZE, &output);
}

std::vector<char> ReadModelFile()
{
    struct stat status = {};
    if (fstat(kModel, &status) != 0 || status.st_size <= 0)
        return {};
    std::vector<char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t used = 0;
    while (used < bytes.size())
    {
        const ssize_t count =
            TEMP_FAILURE_RETRY(pread(kModel, bytes.data() + used, bytes.size() - used, static_cast<off_t>(used)));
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

int Import(const char* hint, Assimp::Importer& importer)
{
    std::vector<char> bytes = ReadModelFile();
    std::string reason;
    const aiScene* scene = ReadModelScene(importer, bytes, hint, reason);
    if (!scene)
    {
        WriteReason(reason);
        return MeshRecords::kImportFailed;
    }
    std::vector<char>().swap(bytes);
    LiftOutputLimit();
    return WriteMeshRecords(*scene, MeshRecords::kRecordsDescriptor) ? MeshRecords::kImported
                                                                     : MeshRecords::kOutOfMemory;
}

} // namespace

void RunImport(const ImportOrder& order, pid_t server, Assimp::Importer& importer)
{
    // Should the server die, its imports die with it. One that died before this was asked is no longer the parent,
    // and nothing would wait for the import or end it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != server || !PlaceFiles(order) || !SetLimits(order.memoryBytes))
        _exit(MeshRecords::kMisused);
    // The server's destructors and buffers are the server's: none of them runs here.
    _exit(Import(order.hint, importer));
}
