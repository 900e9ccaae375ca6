#include "qImportProcess.h"

#include "importer/qImportMessages.h"
#include "platform/qFiles.h"
#include "platform/qMemoryFile.h"
#include "platform/qMessageSocket.h"
#include "platform/qSpawnedProcess.h"
#include "qMeshRecords.h"

#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace
{
using namespace ImportMessages;
using Clock = std::chrono::steady_clock;

constexpr const char* kProgramName = "quarn-import";

/// Room for a line of what the importer printed before it died, such as a failed assertion.
constexpr std::size_t kLongestQuotedLine = 300;

/// What is read of the importer's output to find its last line: the rest may be as long as its limit.
constexpr std::size_t kReadOutputTail = 4096;

/// A new process faults in every page of its heap, and the importer's heap is large and short-lived: larger pages,
/// taken in larger steps, and kept rather than given back, bring an import near the cost of one in a warm process.
constexpr const char* kAllocatorSettings =
    "GLIBC_TUNABLES=glibc.malloc.hugetlb=1:glibc.malloc.top_pad=268435456:"
    "glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=4294967295";

/// A killed process ends at once; this only keeps a wait from being endless.
constexpr std::chrono::minutes kKilledProcessEnds{1};

/// The time limit of a file: this much for any file, and this much more for each MiB it starts, up to the longest.
constexpr std::chrono::seconds kTimeForAnyFile{5};
constexpr std::chrono::seconds kTimePerMiB{1};
constexpr std::chrono::minutes kLongestTime{5};

constexpr std::uint64_t kBytesInAMiB = std::uint64_t{1} << 20;

/// The meshes handed back may take this share of what the machine has available when they arrive: the renderer makes
/// a copy of its own.
constexpr std::uint64_t kResultShareDenominator = 2;

/// Meshes of at most this much are taken without asking what the machine has available.
constexpr std::uint64_t kSurelyAffordable = 16 * kBytesInAMiB;

/// Past this much, a failed read of the meshes gives the memory it took back to the machine at once.
constexpr std::uint64_t kLargeFailure = 64 * kBytesInAMiB;

std::string Mib(std::uint64_t bytes)
{
    return std::to_string((bytes + kBytesInAMiB - 1) / kBytesInAMiB) + " MiB";
}

std::string DescribeTime(std::chrono::milliseconds time)
{
    using namespace std::chrono;
    const auto plural = [](auto count, const char* unit) {
        return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
    };
    if (time >= minutes(1) && time % minutes(1) == milliseconds(0))
        return plural(duration_cast<minutes>(time).count(), "minute");
    if (time % seconds(1) == milliseconds(0))
        return plural(duration_cast<seconds>(time).count(), "second");
    return std::to_string(time.count()) + " ms";
}

/// The last line that the importer printed, from the tail of its output alone.
std::string LastLine(const OpenFile& output)
{
    const std::uint64_t size = output.Size();
    std::string tail(std::min<std::uint64_t>(size, kReadOutputTail), '\0');
    if (!output.ReadAt(size - tail.size(), tail))
        return {};
    std::string_view lines = tail;
    while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r'))
        lines.remove_suffix(1);
    const std::size_t start = lines.find_last_of("\r\n");
    const std::string_view line = start == std::string_view::npos ? lines : lines.substr(start + 1);
    return std::string(line.substr(0, kLongestQuotedLine));
}

std::string WithLastLine(std::string what, const OpenFile& output)
{
    const std::string line = LastLine(output);
    return line.empty() ? what : what + ": " + line;
}

/// Takes the parts of the import's records off the front of its file, checking that each is whole.
class RecordReader
{
public:
    explicit RecordReader(std::span<const char> bytes) : m_rest(bytes) {}

    template <typename T>
    const T* Take(std::uint64_t count)
    {
        if (count > m_rest.size() / sizeof(T))
            return nullptr;
        const std::uint64_t size = MeshRecords::Padded(count * sizeof(T));
        if (size > m_rest.size())
            return nullptr;
        const T* part = reinterpret_cast<const T*>(m_rest.data());
        m_rest = m_rest.subspan(size);
        return part;
    }

    bool AtEnd() const { return m_rest.empty(); }

private:
    std::span<const char> m_rest;
};

/// Whether the mesh can be drawn without reading past its vertices. These are checks that the import cannot make for
/// us: a mesh that it hands back whole would still bring this process down later, in the renderer.
bool IsSound(const MeshData& mesh)
{
    const std::size_t vertexCount = mesh.vertices.size();
    if (!std::ranges::all_of(mesh.indices, [&](unsigned int index) { return index < vertexCount; }))
        return false;
    std::uint64_t faceIndices = 0;
    for (const unsigned int size : mesh.faceSizes)
        faceIndices += size;
    return mesh.faceSizes.empty() ? mesh.indices.size() % 3 == 0 : faceIndices == mesh.indices.size();
}

std::optional<MeshData> ReadMesh(RecordReader& reader, const IMaterialService* materials)
{
    const MeshRecords::Mesh* record = reader.Take<MeshRecords::Mesh>(1);
    if (!record)
        return std::nullopt;
    const char* name = reader.Take<char>(record->nameSize);
    const qgeom::nsVertex* vertices = reader.Take<qgeom::nsVertex>(record->vertexCount);
    const unsigned int* indices = reader.Take<unsigned int>(record->indexCount);
    const unsigned int* faceSizes = reader.Take<unsigned int>(record->faceSizeCount);
    if (!name || !vertices || !indices || !faceSizes)
        return std::nullopt;

    MeshData mesh;
    mesh.vertices.assign(vertices, vertices + record->vertexCount);
    mesh.indices.assign(indices, indices + record->indexCount);
    mesh.faceSizes.assign(faceSizes, faceSizes + record->faceSizeCount);
    mesh.name.assign(name, record->nameSize);
    if (!IsSound(mesh))
        return std::nullopt;
    mesh.material = MeshMaterial(materials, static_cast<int>(record->materialIndex));
    return mesh;
}

/// What the meshes may take in this process.
std::uint64_t ResultBudget(const ImportLimits& limits)
{
    const std::uint64_t share = AvailableMemoryBytes() / kResultShareDenominator;
    return limits.resultBytes == 0 ? share : std::min(limits.resultBytes, share);
}

/// Why meshes that need `needed` bytes here are refused, or nothing when they fit.
std::optional<std::string> OverBudget(std::uint64_t needed, const ImportLimits& limits)
{
    // Most models are far smaller than any machine could fail to hold, and asking what it has costs a good part of
    // their import.
    if (needed <= kSurelyAffordable && (limits.resultBytes == 0 || needed <= limits.resultBytes))
        return std::nullopt;
    const std::uint64_t budget = ResultBudget(limits);
    if (needed <= budget)
        return std::nullopt;
    const std::string what = "the importer's meshes would take " + Mib(needed) + " here, more than ";
    if (limits.resultBytes != 0 && budget == limits.resultBytes)
        return what + "the " + Mib(budget) + " allowed";
    return what + "half of the " + Mib(budget * kResultShareDenominator) + " that the machine has available";
}

ModelImport ReadMeshRecords(std::span<const char> bytes, const IMaterialService* materials, const ImportLimits& limits)
{
    RecordReader reader(bytes);
    const MeshRecords::Header* header = reader.Take<MeshRecords::Header>(1);
    if (!header || header->magic != MeshRecords::kMagic || header->meshCount > bytes.size() / sizeof(MeshRecords::Mesh))
        return {.error = "the importer's meshes are cut short"};
    // Each mesh is copied out of the records, which are as large as the copy but for the meshes' own size here.
    if (std::optional<std::string> refused = OverBudget(bytes.size() + header->meshCount * sizeof(MeshData), limits))
        return {.error = std::move(*refused)};

    ModelImport result{.succeeded = true};
    result.meshes.reserve(header->meshCount);
    for (std::uint64_t i = 0; i < header->meshCount; ++i)
    {
        std::optional<MeshData> mesh = ReadMesh(reader, materials);
        if (!mesh)
            return {.error = "the importer gave a mesh that is cut short or names vertices it does not have"};
        result.meshes.push_back(std::move(*mesh));
    }
    if (!reader.AtEnd())
        return {.error = "the importer gave more than its meshes"};
    return result;
}

/// How an import ended, as the server saw it, and what it was allowed.
struct ImportEnd
{
    Reply ended;
    std::uint64_t memoryBytes = 0;
};

ModelImport ReadRecords(const OpenFile& records, const IMaterialService* materials, const ImportLimits& limits)
{
    ModelImport result;
    {
        const MappedFile recorded(records);
        result = ReadMeshRecords(recorded.Bytes(), materials, limits);
    }
    if (!result.succeeded && records.Size() > kLargeFailure)
        GiveBackFreeMemory();
    return result;
}

std::string ImporterReason(const OpenFile& records)
{
    std::optional<std::string> reason = records.ReadToEnd();
    return reason && !reason->empty() ? std::move(*reason) : "the importer gave no reason";
}

ModelImport Interpret(const ImportEnd& end, const OpenFile& records, const OpenFile& output,
                      const IMaterialService* materials, const ImportLimits& limits)
{
    if (const int signal = end.ended.signal; signal != 0)
    {
        if (!IsFaultSignal(signal))
            return {.error = "the importer was ended from outside, by " + DescribeSignal(signal),
                    .endedFromOutside = true};
        return {.error = WithLastLine("the importer stopped on " + DescribeSignal(signal), output)};
    }
    switch (end.ended.exitStatus)
    {
    case MeshRecords::kImported:
        return ReadRecords(records, materials, limits);
    case MeshRecords::kImportFailed:
        return {.error = ImporterReason(records)};
    case MeshRecords::kOutOfMemory:
        return {.error = "the importer ran out of memory (" + Mib(end.memoryBytes) + ")"};
    default:
        return {.error =
                    WithLastLine("the importer exited with status " + std::to_string(end.ended.exitStatus), output)};
    }
}

OpenFile MakeMemoryFile(const char* name)
{
    OpenFile file = CreateMemoryFile(name);
    if (!file.IsOpen())
        throw std::system_error(errno, std::generic_category(), "Cannot make a file in memory");
    return file;
}

Request MakeRequest(const std::string& hint, const ImportLimits& limits)
{
    Request request{.memoryBytes = limits.memoryBytes};
    std::copy_n(hint.begin(), std::min(hint.size(), request.hint.size() - 1), request.hint.begin());
    return request;
}

std::string NotStarted(int error)
{
    return "the importer could not start: " + std::error_code(error, std::generic_category()).message();
}

std::optional<Reply> TakeReply(const ReceivedMessage& message)
{
    if (message.bytes.size() != sizeof(Reply))
        return std::nullopt;
    Reply reply;
    std::memcpy(&reply, message.bytes.data(), sizeof(reply));
    return reply;
}

} // namespace

/// The running import server, and the socket that it takes requests on.
struct ImportProcesses::Server
{
    Server(MessageSockets sockets, const OpenFile& nowhere)
        : requests(std::move(sockets.ours)), process({ImportProgramPath()},
                                                     std::array{nowhere.Descriptor(), nowhere.Descriptor(),
                                                                nowhere.Descriptor(), sockets.theirs.Descriptor()},
                                                     {kAllocatorSettings})
    {
    }

    bool HasEnded() { return process.WaitFor(std::chrono::milliseconds(0)).has_value(); }

    OpenFile requests;
    SpawnedProcess process;
};

ImportLimits ImportLimits::Default()
{
    return {.memoryBytes = 0, .time = kLongestTime};
}

ImportLimits ImportLimits::ForFile(std::uint64_t fileSize)
{
    const std::uint64_t startedMiBs = (fileSize + kBytesInAMiB - 1) / kBytesInAMiB;
    const std::chrono::milliseconds time = kTimeForAnyFile + kTimePerMiB * static_cast<std::int64_t>(startedMiBs);
    return {.memoryBytes = 0, .time = std::min<std::chrono::milliseconds>(time, kLongestTime)};
}

ImportProcesses::ImportProcesses() = default;

ImportProcesses::~ImportProcesses()
{
    Close();
}

ModelImport ImportProcesses::Run(const OpenFile& file, const std::string& hint, const IMaterialService* materials,
                                 const ImportLimits& limits)
{
    const Clock::time_point deadline = Clock::now() + limits.time;
    const OpenFile records = MakeMemoryFile("model records");
    const OpenFile output = MakeMemoryFile("importer output");
    MessageSockets replies = CreateMessageSockets();
    const Request request = MakeRequest(hint, limits);
    std::array<int, kRequestFiles> files = {};
    files[kModelFile] = file.Descriptor();
    files[kRecordsFile] = records.Descriptor();
    files[kOutputFile] = output.Descriptor();
    files[kReplySocket] = replies.theirs.Descriptor();
    if (!Send({reinterpret_cast<const char*>(&request), sizeof(request)}, files))
        return {.cancelled = true};
    // Only the server holds the other end now, so that its death ends our wait.
    replies.theirs.Close();

    ReceivedMessage message;
    const Receipt started = ReceiveMessage(replies.ours, deadline, sizeof(Reply), 1, message);
    const std::optional<Reply> start = TakeReply(message);
    if (started == Receipt::kTimedOut)
        return {.error = "the importer took longer than " + DescribeTime(limits.time)};
    if (started == Receipt::kMessage && start && start->kind == ReplyKind::kNotStarted)
        return {.error = NotStarted(start->error)};
    if (started == Receipt::kClosed || !start || start->kind != ReplyKind::kStarted || message.files.size() != 1)
        return IsClosed() ? ModelImport{.cancelled = true}
                          : ModelImport{.error = "the import server was ended from outside", .endedFromOutside = true};

    const OpenFile process = std::move(message.files.front());
    ModelImport failed;
    const std::optional<Reply> end = AwaitEnd(replies.ours, process, deadline, limits, failed);
    if (!end)
        return failed;
    return Interpret({*end, start->memoryBytes}, records, output, materials, limits);
}

std::optional<ImportMessages::Reply> ImportProcesses::AwaitEnd(const OpenFile& replies, const OpenFile& process,
                                                               Clock::time_point deadline, const ImportLimits& limits,
                                                               ModelImport& failed)
{
    const Registration registration(*this, process);
    if (!registration.accepted)
    {
        KillProcess(process);
        failed = {.cancelled = true};
        return std::nullopt;
    }
    ReceivedMessage message;
    Receipt ended = ReceiveMessage(replies, deadline, sizeof(Reply), 0, message);
    const bool timedOut = ended == Receipt::kTimedOut;
    if (timedOut)
    {
        KillProcess(process);
        ended = ReceiveMessage(replies, Clock::now() + kKilledProcessEnds, sizeof(Reply), 0, message);
    }
    const std::optional<Reply> end = TakeReply(message);
    if (IsClosed())
        failed = {.cancelled = true};
    else if (timedOut)
        failed = {.error = "the importer took longer than " + DescribeTime(limits.time)};
    else if (ended == Receipt::kMessage && end && end->kind == ReplyKind::kNotStarted)
        failed = {.error = NotStarted(end->error)};
    else if (ended != Receipt::kMessage || !end || end->kind != ReplyKind::kEnded)
    {
        KillProcess(process);
        failed = {.error = "the import server was ended from outside while it imported", .endedFromOutside = true};
    }
    else
        return end;
    return std::nullopt;
}

bool ImportProcesses::Send(std::span<const char> request, std::span<const int> files)
{
    const std::scoped_lock lock(m_mutex);
    if (m_closed)
        return false;
    // A server that has died, by a signal from outside or a fault of its own, is started again, once a request.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (m_server && m_server->HasEnded())
            m_server.reset();
        if (!m_server)
        {
            const OpenFile nowhere(open("/dev/null", O_RDWR | O_CLOEXEC));
            m_server = std::make_unique<Server>(CreateMessageSockets(), nowhere);
        }
        if (SendMessage(m_server->requests, request, files))
            return true;
        m_server.reset();
    }
    throw std::system_error(EPIPE, std::generic_category(), "Cannot reach the import server");
}

void ImportProcesses::Close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    for (const OpenFile* process : m_running)
        KillProcess(*process);
    m_server.reset();
}

ImportProcesses::Registration::Registration(ImportProcesses& owner, const OpenFile& process)
    : m_owner(owner), m_process(process)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    accepted = !m_owner.m_closed;
    if (accepted)
        m_owner.m_running.push_back(&m_process);
}

ImportProcesses::Registration::~Registration()
{
    const std::scoped_lock lock(m_owner.m_mutex);
    std::erase(m_owner.m_running, &m_process);
}

bool ImportProcesses::IsClosed()
{
    const std::scoped_lock lock(m_mutex);
    return m_closed;
}

std::string ImportProgramPath()
{
    static const std::string path = [] {
        const std::filesystem::path beside = std::filesystem::path(getExecutableDir()) / kProgramName;
        std::error_code error;
        return std::filesystem::exists(beside, error) ? beside.string() : std::string(QUARN_IMPORT_PROGRAM_BUILT);
    }();
    return path;
}
