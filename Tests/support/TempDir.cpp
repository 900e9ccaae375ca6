/*
 * Gives tests temporary folders and byte-for-byte file access. Failing to make a folder or write a
 * file throws, a failed read gives an empty string, and clean-up ignores errors because it runs in
 * destructors.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "quarn-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a folder like " + pattern);
    // mkdtemp has replaced the X's in place; canonical then resolves symbolic links.
    m_path = fs::canonical(pattern);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

TempWorkingDir::TempWorkingDir() : m_previous(fs::current_path())
{
    fs::create_directory(Path() / "run");
    fs::current_path(Path() / "run");
}

TempWorkingDir::~TempWorkingDir()
{
    // This runs before the base destructor, so the process has left the folder when it is removed.
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
}

void WriteTestFile(const fs::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
}

std::string ReadTestFile(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

fs::path SourcePath(std::string_view relative)
{
    return fs::path(QUARN_SOURCE_DIR) / relative;
}
