/*
 * Finds files in a list of mounted archives and hands out their bytes. ReadFile normalises the
 * path, has Locate search the archives in mount order, and lets the archive that was found read
 * its entry; OpenFileStream wraps the result in a stream. The archive list has no lock of its own,
 * while a mutex keeps trace messages from several threads apart.
 */
#include "qVirtualFileSystem.h"

#include "qArchivePath.h"
#include "qMountedArchive.h"
#include "qText.h"

#include <filesystem>
#include <iostream>
#include <sstream>

namespace
{
/// The path as a stream writes it, in quotes, but with its control characters written out.
std::string QuotedPath(const std::filesystem::path& path)
{
    std::ostringstream quoted;
    quoted << path;
    return EscapeControlCharacters(quoted.str());
}

// Refers to an entry that the archive handed out, so it is good only while that archive stays
// mounted.
struct Location
{
    std::size_t archiveIndex;
    const ArchiveEntry& entry;
};

std::optional<Location> Locate(const std::vector<std::unique_ptr<MountedArchive>>& archives, const std::string& path)
{
    for (std::size_t index = 0; index < archives.size(); ++index)
    {
        if (const ArchiveEntry* entry = archives[index]->Entries().Find(path))
            return Location{index, *entry};
    }
    // Reached only when no archive lists the path; an archive mounted later fills gaps but does
    // not override an earlier one.
    return std::nullopt;
}

std::string DescribeOutcome(const std::string& path, const std::optional<Location>& location, bool wasRead)
{
    // This test has to come first, since the last line dereferences `location`.
    if (!location)
        return "[MISS] File not found in any archive";
    if (!wasRead)
        return "[ERROR] read failed for: " + path;
    return "[SUCCESS] Loaded " + std::to_string(location->entry.size) + " bytes from archive[" +
           std::to_string(location->archiveIndex) + "]";
}
} // namespace

// Both are defined here because the header only declares MountedArchive, and destroying the list
// needs the whole type.
VirtualFileSystem::VirtualFileSystem() = default;
VirtualFileSystem::~VirtualFileSystem() = default;

bool VirtualFileSystem::Mount(const std::string& archivePath)
{
    try
    {
        // The archive is built before the list grows, so a constructor that throws leaves the list
        // as it was. Exceptions other than ArchiveError go on to the caller.
        m_archives.push_back(std::make_unique<MountedArchive>(archivePath));
        return true;
    }
    catch (const ArchiveError& error)
    {
        std::cerr << "ERROR: " << EscapeControlCharacters(error.what()) << '\n';
        return false;
    }
}

void VirtualFileSystem::UnmountAll()
{
    m_archives.clear();
}

std::size_t VirtualFileSystem::MountCount() const
{
    return m_archives.size();
}

bool VirtualFileSystem::ReadFile(const std::string& path, std::vector<char>& out)
{
    const std::optional<std::string> normal = ToArchivePath(path);
    const std::optional<Location> location = normal ? Locate(m_archives, *normal) : std::nullopt;
    // When the read fails, later archives are not tried, even if they list the same path.
    const bool wasRead = location && m_archives[location->archiveIndex]->Read(location->entry, out);
    // Tested here as well as in Log, so that reads without a trace do not build the message.
    if (IsLogOpen())
    {
        const std::string shown = normal.value_or("");
        Log("[READ REQUEST] " + path + "\n[NORMALIZED]   " + shown + '\n' + DescribeOutcome(shown, location, wasRead));
    }
    return wasRead;
}

std::unique_ptr<std::istream> VirtualFileSystem::OpenFileStream(const std::string& path)
{
    std::vector<char> bytes;
    // A read that succeeds with no bytes also ends in null; ReadFile is the way to tell an empty
    // file from a missing one.
    if (ReadFile(path, bytes) && !bytes.empty())
        return std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()));
    std::cerr << "[VFS] WARNING: Stream open failed or empty for '" << EscapeControlCharacters(path)
              << "', returning nullptr.\n";
    return nullptr;
}

std::vector<std::string> VirtualFileSystem::ListFiles(const std::string& prefix) const
{
    std::vector<std::string> paths;
    for (const auto& archive : m_archives)
    {
        for (const ArchiveEntry& entry : archive->Entries())
        {
            // A path that two archives list appears twice, although ReadFile serves only the
            // first.
            if (entry.path.starts_with(prefix))
                paths.push_back(entry.path);
        }
    }
    return paths;
}

void VirtualFileSystem::ListFiles() const
{
    std::cout << "Mounted Virtual Files:\n";
    for (const auto& archive : m_archives)
    {
        for (const ArchiveEntry& entry : archive->Entries())
            std::cout << " - " << EscapeControlCharacters(entry.path) << " (" << std::to_string(entry.size)
                      << " bytes)\n";
    }
}

std::string VirtualFileSystem::NormalizePath(const std::string& path)
{
    return ToArchivePath(path).value_or("");
}

void VirtualFileSystem::EnableLogging(const std::string& logPath)
{
    const std::filesystem::path absolutePath = std::filesystem::absolute(logPath);
    std::cout << "[VFS] Logging enabled to: " << QuotedPath(absolutePath) << '\n';
    // Drops what the file held and closes any earlier log. The stream is replaced without the
    // mutex, so no other thread may be logging.
    m_logStream = std::ofstream(logPath, std::ios::trunc);
    Log("\xEF\xBB\xBF[VFS LOG] Started");
}

bool VirtualFileSystem::IsLogOpen() const
{
    return m_logStream.is_open();
}

void VirtualFileSystem::Log(const std::string& message)
{
    const std::lock_guard lock(m_logStreamMutex);
    // std::endl flushes each message, so the trace reaches the last request even if the program
    // then crashes.
    if (IsLogOpen())
        m_logStream << message << std::endl;
}
