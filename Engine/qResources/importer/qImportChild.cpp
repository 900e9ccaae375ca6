#include "qImportChild.h"

#include "platform/qMessageSocket.h"
#include "qImportMessages.h"
#include "qMeshRecordWriter.h"
#include "qMeshRecords.h"
#include "qModelScene.h"

#include <assimp/Importer.hpp>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace
{

/// What the importer may print while it reads a file: far more than any message, and the parent quotes only the last
/// line. Past it, writes fail rather than fill the machine's memory through the file in memory that holds them.
constexpr rlim_t kLongestOutput = rlim_t{1} << 20;

constexpr const char* kSpareName = "quarn-spare";
constexpr const char* kImportName = "quarn-import";

/// The descriptors of an import, as `MeshRecords` describes them, and where it takes its order and says how it went.
constexpr int kModel = STDIN_FILENO;
constexpr int kOrders = MeshRecords::kRecordsDescriptor + 1;
/// Where the output file waits until the warm-up is done, which prints nowhere.
constexpr int kWaitingOutput = kOrders + 1;

/// The address space this import runs under, for the handler of a failed allocation to tell.
constinit std::uint64_t g_memoryLimit = 0;

void SendEnded(ImportMessages::Reply ended)
{
    ended.memoryBytes = g_memoryLimit;
    SendMessage(kOrders, ImportMessages::BytesOf(ended));
}

[[noreturn]] void OutOfMemory()
{
    SendEnded({.exitStatus = MeshRecords::kOutOfMemory});
    _exit(MeshRecords::kOutOfMemory);
}

/// A fresh fork shares its pages with the server until it writes them, and has the pages of the libraries' code in
/// its tables only once it reads them: one fault a page, each far dearer in some virtual machines than the import of
/// a small model. The spare takes those faults while it waits, for the pages that an import is likely to touch.
constexpr std::size_t kWarmHeap = std::size_t{8} << 20;
constexpr std::size_t kWarmStack = std::size_t{256} << 10;

void MapCode()
{
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return;
    unsigned long start = 0;
    unsigned long end = 0;
    char permissions[8] = {};
    while (std::fscanf(maps, "%lx-%lx %7s%*[^\n]", &start, &end, permissions) == 3)
    {
        if (permissions[0] == 'r' && permissions[2] == 'x')
            madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ);
    }
    std::fclose(maps);
}

[[gnu::noinline]] void WarmStack()
{
    char stack[kWarmStack];
    std::memset(stack, 0, sizeof(stack));
    asm volatile("" : : "r"(stack) : "memory");
}

/// A model of our own, known to be sound, that a spare imports while it waits.
constexpr std::string_view kWarmModel = "solid warm\n"
                                        "facet normal 0 0 1\n"
                                        "outer loop\n"
                                        "vertex 0 0 0\n"
                                        "vertex 1 0 0\n"
                                        "vertex 0 1 0\n"
                                        "endloop\n"
                                        "endfacet\n"
                                        "endsolid warm\n";
constexpr const char* kWarmHint = ".stl";

/// Imports `kWarmModel` as a user's file would be imported, records and all, so that the code, data and heap pages
/// that an import touches are in place before the spare is handed a file. Nothing of it is kept: the scene is freed
/// and the records go to a file that is closed.
void ImportWarmModel(Assimp::Importer& importer)
{
    std::vector<char> bytes(kWarmModel.begin(), kWarmModel.end());
    std::string reason;
    if (const aiScene* scene = ReadModelScene(importer, bytes, kWarmHint, reason))
    {
        if (const OpenFile records(memfd_create("warm records", MFD_CLOEXEC)); records.IsOpen())
            WriteMeshRecords(*scene, records);
    }
    importer.FreeScene();
}

void WarmUp(Assimp::Importer& importer)
{
    MapCode();
    WarmStack();
    ImportWarmModel(importer);
    // Kept by the allocator once freed, so that the import's first allocations find their pages in place.
    if (char* heap = static_cast<char*>(std::malloc(kWarmHeap)))
    {
        madvise(heap, kWarmHeap, MADV_POPULATE_WRITE);
        std::free(heap);
    }
}

/// Puts `sources` at the descriptors from `first` on, and closes every descriptor above them, those of the server
/// and of the other imports among them. The sources may lie anywhere, inside the target range too, so each is first
/// duplicated above every one of them.
bool PlaceFiles(int first, std::span<const int> sources)
{
    const int end = first + static_cast<int>(sources.size());
    int above = end;
    for (const int source : sources)
        above = std::max(above, source + 1);
    for (std::size_t i = 0; i < sources.size(); ++i)
    {
        if (dup2(sources[i], above + static_cast<int>(i)) < 0)
            return false;
    }
    for (std::size_t i = 0; i < sources.size(); ++i)
    {
        if (dup2(above + static_cast<int>(i), first + static_cast<int>(i)) < 0)
            return false;
    }
    return close_range(static_cast<unsigned int>(end), ~0U, 0) == 0;
}

/// Waits for the order, and puts the model file in place. False when the service closes its end without one.
bool TakeOrder(ImportMessages::Order& order)
{
    ReceivedMessage message;
    const Receipt receipt =
        ReceiveMessage(kOrders, std::chrono::steady_clock::time_point::max(), sizeof(order), 1, message);
    if (receipt != Receipt::kMessage || message.bytes.size() != sizeof(order) || message.files.size() != 1)
        return false;
    std::memcpy(&order, message.bytes.data(), sizeof(order));
    order.hint.back() = '\0';
    return dup2(message.files.front().Descriptor(), kModel) == kModel;
}

/// The address space that this process has mapped already, which the server's memory comes with.
std::uint64_t OwnAddressSpace()
{
    FILE* statm = std::fopen("/proc/self/statm", "re");
    unsigned long long pages = 0;
    if (statm)
    {
        if (std::fscanf(statm, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

/// Bounds what the importer prints, before the spare waits, so that the order finds it done. A crash writes no core
/// file either: one for each damaged file would fill the user's disk, and the import would end only once it was
/// written.
bool LimitOutput()
{
    const rlimit noCore{0, 0};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0)
        return false;
    rlimit output = {};
    getrlimit(RLIMIT_FSIZE, &output);
    output.rlim_cur = std::min(output.rlim_max, kLongestOutput);
    signal(SIGXFSZ, SIG_IGN);
    // Every failed allocation ends the import here, even one that the importer would catch and pass over.
    std::set_new_handler(OutOfMemory);
    return setrlimit(RLIMIT_FSIZE, &output) == 0;
}

/// Before the first byte of the file is read, so that nothing in it can take more: the share of what the machine has
/// available on top of what this process inherited, within the order's own bound.
bool LimitMemory(const ImportMessages::Order& order, std::uint64_t inherited)
{
    const std::uint64_t shared = order.shareBytes == 0 ? 0 : inherited + order.shareBytes;
    g_memoryLimit = shared == 0 || order.memoryBytes == 0 ? std::max(shared, order.memoryBytes)
                                                          : std::min(shared, order.memoryBytes);
    if (g_memoryLimit == 0)
        return true;
    const rlimit memory{g_memoryLimit, g_memoryLimit};
    return setrlimit(RLIMIT_AS, &memory) == 0;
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

/// How the import went, and how many bytes its records take.
ImportMessages::Reply Import(const char* hint, Assimp::Importer& importer)
{
    const OpenFile records(MeshRecords::kRecordsDescriptor);
    std::vector<char> bytes = ReadModelFile();
    std::string reason;
    const aiScene* scene = ReadModelScene(importer, bytes, hint, reason);
    if (!scene)
    {
        records.Write(reason);
        return {.exitStatus = MeshRecords::kImportFailed};
    }
    std::vector<char>().swap(bytes);
    LiftOutputLimit();
    const std::optional<std::uint64_t> size = WriteMeshRecords(*scene, records);
    if (!size)
        return {.exitStatus = MeshRecords::kOutOfMemory};
    return {.exitStatus = MeshRecords::kImported, .recordsBytes = *size};
}

} // namespace

void ServeOneImport(std::span<const int> files, pid_t server, Assimp::Importer& importer)
{
    using namespace ImportMessages;
    // Should the server die, its imports die with it. One that died before this was asked is no longer the parent,
    // and nothing would wait for the import or end it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != server || files.size() != kSpareFiles)
        _exit(MeshRecords::kMisused);
    // Named apart while it waits, so that a list of processes shows the imports that run.
    prctl(PR_SET_NAME, kSpareName);
    // While it waits, it holds no file of the server's or of another import's. Its standard streams lead nowhere
    // until the warm-up is done.
    const int sources[] = {files[kRecordsFile], files[kSpareSocket], files[kOutputFile]};
    if (!PlaceFiles(MeshRecords::kRecordsDescriptor, sources))
        _exit(MeshRecords::kMisused);

    WarmUp(importer);
    const std::uint64_t inherited = OwnAddressSpace();
    if (dup2(kWaitingOutput, STDOUT_FILENO) < 0 || dup2(kWaitingOutput, STDERR_FILENO) < 0 ||
        close(kWaitingOutput) != 0 || !LimitOutput())
        _exit(MeshRecords::kMisused);
    ImportMessages::Order order;
    if (!TakeOrder(order))
        _exit(0);
    prctl(PR_SET_NAME, kImportName);
    if (!LimitMemory(order, inherited))
        _exit(MeshRecords::kMisused);
    const ImportMessages::Reply ended = Import(order.hint.data(), importer);
    SendEnded(ended);
    // The server's destructors and buffers are the server's: none of them runs here.
    _exit(ended.exitStatus);
}
