#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh folder that is deleted with this object.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(std::string_view relative) const { return (m_path / relative).string(); }

private:
    std::filesystem::path m_path;
};

/// A `TempDir` whose subfolder "run" is the working directory for as long as it lives, so that both "x" and "../x"
/// stay inside it.
class TempWorkingDir : public TempDir
{
public:
    TempWorkingDir();
    ~TempWorkingDir();

private:
    std::filesystem::path m_previous;
};

/// Writes the bytes as they are, making the folders on the way.
void WriteTestFile(const std::filesystem::path& path, std::string_view bytes);

/// The bytes of a file; empty when it cannot be read.
std::string ReadTestFile(const std::filesystem::path& path);

/// A file of this repository, such as "Workspace/configs/vars.lua".
std::filesystem::path SourcePath(std::string_view relative);
