#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

/// Packs files into a ".qdata" archive: the header, the files' bytes in order, then the table.
class ArchiveBuilder
{
public:
    ArchiveBuilder& Add(std::string path, std::string bytes);
    /// Adds every file below `folder`, under a path that starts with the folder's own name.
    ArchiveBuilder& AddFolder(const std::filesystem::path& folder);

    std::string Bytes() const;
    /// Writes the archive and gives its path back, ready for `Mount`.
    std::string Write(const std::filesystem::path& path) const;

private:
    std::vector<std::pair<std::string, std::string>> m_files;
};
