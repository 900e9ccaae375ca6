#include "qImportProcess.h"

#include "importer/qImportMessages.h"
#include "platform/qFiles.h"
#include "platform/qMemoryFile.h"
#include "platform/qMessageSocket.h"
#include "platform/qSpawnedProcess.h"
#include "qMeshRecords.h"

#include <fcntl.h>
#include <poll.h>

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

/// Spares kept: two let imports that follow each other closely, as at start-up, each find one that is warm.
constexpr std::size_t kSpares = 2;

/// The share of what the machine has available that the imports running at once may take between them, on top of
/// what each inherits from the server: the rest is the editor's, to copy in what they hand back.
constexpr std::uint64_t kShareNumerator = 3;
constexpr std::uint64_t kShareDenominator = 4;

/// An import that starts this soon after another has ended comes in a burst with it, as at start-up, or as a user's
/// models that open one by one do not.
constexpr std::chrono::milliseconds kBurst{2};

/// Reading what the machine has available takes a good part of a small import, so it is read again only this often,
/// and after an import has been handed its file.
constexpr std::chrono::seconds kLongestMemoryAge{1};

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

/// Reads the records that the import says take `size` bytes (0 when it did not say). Small ones are read at once, into
/// the heap: mapping them would cost a small model more than its import. Whatever the import says, no more is read
/// than the file holds.
ModelImport ReadRecords(const OpenFile& records, std::uint64_t size, const IMaterialService* materials,
                        const ImportLimits& limits)
{
    ModelImport result;
    if (size != 0 && size <= MeshRecords::kSmallRecords)
    {
        // As a vector of eight-byte words, so that the records' parts lie aligned as they were written.
        std::vector<std::uint64_t> words((size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
        const std::span<char> bytes(reinterpret_cast<char*>(words.data()), static_cast<std::size_t>(size));
        if (!records.ReadAt(0, bytes))
            return {.error = "the importer's meshes are cut short"};
        return ReadMeshRecords(bytes, materials, limits);
    }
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

ModelImport Interpret(const Reply& end, const OpenFile& records, const OpenFile& output,
                      const IMaterialService* materials, const ImportLimits& limits)
{
    if (const int signal = end.signal; signal != 0)
    {
        if (!IsFaultSignal(signal))
            return {.error = "the importer was ended from outside, by " + DescribeSignal(signal),
                    .endedFromOutside = true};
        return {.error = WithLastLine("the importer stopped on " + DescribeSignal(signal), output)};
    }
    switch (end.exitStatus)
    {
    case MeshRecords::kImported:
        return ReadRecords(records, end.recordsBytes, materials, limits);
    case MeshRecords::kImportFailed:
        return {.error = ImporterReason(records)};
    case MeshRecords::kOutOfMemory:
        if (end.memoryBytes == 0)
            return {.error = "the importer ran out of memory"};
        return {.error = "the importer ran out of memory (" + Mib(end.memoryBytes) + ")"};
    default:
        return {.error = WithLastLine("the importer exited with status " + std::to_string(end.exitStatus), output)};
    }
}

OpenFile MakeMemoryFile(const char* name)
{
    OpenFile file = CreateMemoryFile(name);
    if (!file.IsOpen())
        throw std::system_error(errno, std::generic_category(), "Cannot make a file in memory");
    return file;
}

Order MakeOrder(const std::string& hint, const ImportLimits& limits, std::uint64_t share)
{
    Order order{.memoryBytes = limits.memoryBytes, .shareBytes = share};
    std::copy_n(hint.begin(), std::min(hint.size(), order.hint.size() - 1), order.hint.begin());
    return order;
}

/// Whether a spare still waits for its order: one that has died, or could not be forked, has said so, or has hung up.
bool IsWaiting(const OpenFile& socket)
{
    pollfd said{.fd = socket.Descriptor(), .events = POLLIN};
    return poll(&said, 1, 0) == 0;
}

std::uint64_t AvailableNow()
{
    const std::uint64_t available = AvailableMemoryBytes();
    return available != 0 ? available : MachineMemoryBytes();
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

ImportProcesses::ImportProcesses() : m_memory{AvailableNow(), Clock::now()} {}

ImportProcesses::~ImportProcesses()
{
    Close();
}

ModelImport ImportProcesses::Run(const OpenFile& file, const std::string& hint, const IMaterialService* materials,
                                 const ImportLimits& limits)
{
    const Clock::time_point deadline = Clock::now() + limits.time;
    std::optional<Started> started = StartImport();
    if (!started)
        return {.cancelled = true};
    Spare& spare = started->spare;
    // However the import ends, thrown out of here too, it no longer runs.
    struct Running
    {
        ImportProcesses& owner;
        std::uint64_t spare;
        ~Running() { owner.EndImport(spare); }
    } const running{*this, spare.id};
    const Order order = MakeOrder(hint, limits, started->shareBytes);
    const int model = file.Descriptor();
    const bool handed = SendMessage(spare.socket, BytesOf(order), {&model, 1});
    const int error = errno;
    // While the spare imports, rather than while the import waits for it. An import alone is not slowed down by the
    // fork of the next spare; in a burst, the next import would wait for it.
    Replenish(started->inBurst ? 0 : spare.id);

    ModelImport result;
    if (!handed && IsWaiting(spare.socket))
        result = {.error = "the importer could not be handed the file: " +
                           std::error_code(error, std::generic_category()).message()};
    else if (const std::optional<Reply> end = AwaitEnd(spare, deadline, limits, result))
        result = Interpret(*end, spare.records, spare.output, materials, limits);
    return result;
}

std::optional<ImportProcesses::Started> ImportProcesses::StartImport()
{
    const std::scoped_lock lock(m_mutex);
    if (m_closed)
        return std::nullopt;
    // The spares of a server that has died die with it, but perhaps not yet.
    if (m_server && m_server->HasEnded())
    {
        m_server.reset();
        m_spares.clear();
    }
    std::optional<Spare> taken;
    // A spare that was killed while it waited is passed over. The oldest has had the longest to warm up.
    while (!taken && !m_spares.empty())
    {
        if (IsWaiting(m_spares.front().socket))
            taken = std::move(m_spares.front());
        m_spares.pop_front();
    }
    if (!taken)
        taken = RequestSpare(0);
    // In a burst, the spares that its imports take are forked at once, rather than each once an import that still
    // runs has ended.
    const bool inBurst = !m_importing.empty() || Clock::now() - m_lastEnded < kBurst;
    if (inBurst)
    {
        Hurry(*taken);
        for (Spare& spare : m_spares)
            Hurry(spare);
    }
    const std::uint64_t share =
        m_memory.available == 0 ? 0
                                : m_memory.available / kShareDenominator * kShareNumerator / (m_importing.size() + 1);
    m_importing.push_back(taken->id);
    return Started{std::move(*taken), share, inBurst};
}

void ImportProcesses::EndImport(std::uint64_t spare)
{
    const std::scoped_lock lock(m_mutex);
    std::erase(m_importing, spare);
    m_lastEnded = Clock::now();
}

void ImportProcesses::Hurry(Spare& spare)
{
    if (std::ranges::count(m_importing, spare.after) == 0)
        return;
    const SpareRequest request{.id = spare.id};
    if (m_server)
        SendMessage(m_server->requests, BytesOf(request));
    spare.after = 0;
}

void ImportProcesses::Replenish(std::uint64_t after)
{
    const std::scoped_lock lock(m_mutex);
    if (m_closed)
        return;
    try
    {
        while (m_spares.size() < kSpares)
            m_spares.push_back(RequestSpare(after));
    }
    catch (const std::system_error&)
    {
        // The next import asks again, and says why it could not.
    }
    if (Clock::now() - m_memory.takenAt >= kLongestMemoryAge)
        m_memory = {AvailableNow(), Clock::now()};
}

ImportProcesses::Spare ImportProcesses::RequestSpare(std::uint64_t after)
{
    Spare spare{.id = ++m_lastSpareId,
                .after = after,
                .socket = OpenFile(-1),
                .records = MakeMemoryFile("model records"),
                .output = MakeMemoryFile("importer output")};
    MessageSockets sockets = CreateMessageSockets();
    spare.socket = std::move(sockets.ours);
    std::array<int, kSpareFiles> files = {};
    files[kSpareSocket] = sockets.theirs.Descriptor();
    files[kRecordsFile] = spare.records.Descriptor();
    files[kOutputFile] = spare.output.Descriptor();
    const SpareRequest request{.id = spare.id, .after = after};
    // A server that has died, by a signal from outside or a fault of its own, is started again, once a request. The
    // spares it had forked have died with it.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!m_server)
        {
            // Those of the server that has gone.
            m_spares.clear();
            const OpenFile nowhere(open("/dev/null", O_RDWR | O_CLOEXEC));
            m_server = std::make_unique<Server>(CreateMessageSockets(), nowhere);
        }
        if (SendMessage(m_server->requests, BytesOf(request), files))
            return spare;
        m_server.reset();
    }
    throw std::system_error(EPIPE, std::generic_category(), "Cannot reach the import server");
}

std::optional<ImportMessages::Reply> ImportProcesses::AwaitEnd(Spare& spare, Clock::time_point deadline,
                                                               const ImportLimits& limits, ModelImport& failed)
{
    ReceivedMessage message;
    const Receipt ended = ReceiveMessage(spare.socket, deadline, sizeof(Reply), 0, message);
    const std::optional<Reply> end = TakeReply(message);
    if (IsClosed())
        failed = {.cancelled = true};
    else if (ended == Receipt::kTimedOut)
    {
        // The server kills a process whose service has hung up.
        spare.socket.Close();
        failed = {.error = "the importer took longer than " + DescribeTime(limits.time)};
    }
    else if (ended == Receipt::kMessage && end && end->kind == ReplyKind::kNotStarted)
        failed = {.error = NotStarted(end->error)};
    else if (ended != Receipt::kMessage || !end || end->kind != ReplyKind::kEnded)
        failed = {.error = "the import server was ended from outside while it imported", .endedFromOutside = true};
    else
        return end;
    return std::nullopt;
}

void ImportProcesses::Close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    m_spares.clear();
    // Every process that the server forked dies with it, and each import that waits for one hears its socket close.
    m_server.reset();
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
