#include "qImportProcess.h"

#include "platform/qFiles.h"
#include "platform/qMemoryFile.h"
#include "platform/qSpawnedProcess.h"
#include "qMeshRecords.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

namespace
{

constexpr const char* kProgramName = "quarn-import";

/// Room for a line of what the importer printed before it died, such as a failed assertion.
constexpr std::size_t kLongestQuotedLine = 300;

/// A new process faults in every page of its heap, and the importer's heap is large and short-lived: larger pages,
/// taken in larger steps, and kept rather than given back, bring an import near the cost of one in a warm process.
constexpr const char* kAllocatorSettings =
    "GLIBC_TUNABLES=glibc.malloc.hugetlb=1:glibc.malloc.top_pad=268435456:"
    "glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=4294967295";

/// A killed program ends at once; this only keeps a wait from being endless.
constexpr std::chrono::minutes kKilledProgramEnds{1};

std::string_view LastLine(std::span<const char> text)
{
    std::string_view lines(text.data(), text.size());
    while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r'))
        lines.remove_suffix(1);
    const std::size_t start = lines.find_last_of("\r\n");
    const std::string_view line = start == std::string_view::npos ? lines : lines.substr(start + 1);
    return line.substr(0, kLongestQuotedLine);
}

std::string WithLastLine(std::string what, const MappedFile& output)
{
    const std::string_view line = LastLine(output.Bytes());
    return line.empty() ? what : what + ": " + std::string(line);
}

std::string DescribeTime(std::chrono::milliseconds time)
{
    using namespace std::chrono;
    if (time >= minutes(1) && time % minutes(1) == milliseconds(0))
        return std::to_string(duration_cast<minutes>(time).count()) + " minutes";
    if (time % seconds(1) == milliseconds(0))
        return std::to_string(duration_cast<seconds>(time).count()) + " seconds";
    return std::to_string(time.count()) + " ms";
}

/// Takes the parts of the import program's records off the front of its file, checking that each is whole.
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

/// Whether the mesh can be drawn without reading past its vertices. These are checks that the import program cannot
/// make for us: a mesh that it hands back whole would still bring this process down later, in the renderer.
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

ModelImport ReadMeshRecords(std::span<const char> bytes, const IMaterialService* materials)
{
    RecordReader reader(bytes);
    const MeshRecords::Header* header = reader.Take<MeshRecords::Header>(1);
    if (!header || header->magic != MeshRecords::kMagic)
        return {.error = "the importer's meshes are cut short"};

    ModelImport result{.succeeded = true};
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

ModelImport Interpret(const ProcessEnd& end, const OpenFile& records, const OpenFile& output,
                      const IMaterialService* materials, const ImportLimits& limits)
{
    const MappedFile recorded(records);
    const MappedFile printed(output);
    if (end.signal != 0)
    {
        return {.error = WithLastLine("the importer stopped on signal " + std::to_string(end.signal) + " (" +
                                          strsignal(end.signal) + ")",
                                      printed)};
    }
    switch (end.exitStatus)
    {
    case MeshRecords::kImported:
        return ReadMeshRecords(recorded.Bytes(), materials);
    case MeshRecords::kImportFailed:
        return {.error = std::string(recorded.Bytes().data(), recorded.Bytes().size())};
    case MeshRecords::kOutOfMemory:
        return {.error = "the importer ran out of memory (" + std::to_string(limits.memoryBytes >> 20) + " MiB)"};
    default:
        return {.error = WithLastLine("the importer exited with status " + std::to_string(end.exitStatus), printed)};
    }
}

OpenFile MakeMemoryFile(const char* name)
{
    OpenFile file = CreateMemoryFile(name);
    if (!file.IsOpen())
        throw std::system_error(errno, std::generic_category(), "Cannot make a file in memory");
    return file;
}

} // namespace

ImportLimits ImportLimits::Default()
{
    return {MachineMemoryBytes() / 4 * 3, std::chrono::minutes(5)};
}

ImportLimits ImportLimits::ForFile(std::uint64_t /*fileSize*/)
{
    return Default();
}

ModelImport ImportProcesses::Run(const OpenFile& file, const std::string& hint, const IMaterialService* materials,
                                 const ImportLimits& limits)
{
    const OpenFile records = MakeMemoryFile("model records");
    const OpenFile output = MakeMemoryFile("importer output");
    const int descriptors[] = {file.Descriptor(), output.Descriptor(), output.Descriptor(), records.Descriptor()};
    static_assert(std::size(descriptors) == MeshRecords::kRecordsDescriptor + 1);

    SpawnedProcess process({ImportProgramPath(), hint, std::to_string(limits.memoryBytes), ThisProcessNumber()},
                           descriptors, {kAllocatorSettings});
    const Registration registration(*this, process);
    if (!registration.accepted)
        return {.cancelled = true};
    std::optional<ProcessEnd> end = process.WaitFor(limits.time);
    const bool timedOut = !end;
    if (timedOut)
    {
        process.Kill();
        end = process.WaitFor(kKilledProgramEnds);
    }

    if (IsClosed())
        return {.cancelled = true};
    if (timedOut || !end)
        return {.error = "the importer took longer than " + DescribeTime(limits.time)};
    return Interpret(*end, records, output, materials, limits);
}

void ImportProcesses::Close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    for (const SpawnedProcess* process : m_running)
        process->Kill();
}

ImportProcesses::Registration::Registration(ImportProcesses& owner, SpawnedProcess& process)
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
