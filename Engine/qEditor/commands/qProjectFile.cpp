/*
 * Writes a project's description as a Lua file of four assignments, in a folder of its own under
 * "../projects". The names are checked first, then the folder is made, then the file is written; a
 * failed step is reported on standard error and ends the call with false.
 */
#include "commands/qProjectFile.h"

#include "platform/qFiles.h"
#include "qText.h"

#include <filesystem>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

/// The path as a stream writes it, in quotes, but with its control characters written out.
std::string QuotedPath(const fs::path& path)
{
    std::ostringstream quoted;
    quoted << path;
    // A line break in a name must not split the message.
    return EscapeControlCharacters(quoted.str());
}

bool Fail(const char* what, const fs::path& culprit)
{
    std::cerr << "[CreateProjectFile] " << what << ": " << QuotedPath(culprit) << std::endl;
    return false;
}

std::string Assignment(const std::string& key, const std::string& value)
{
    return key + " = " + QuoteLuaString(value) + '\n';
}

} // namespace

bool CreateProjectFile(std::string projectName, std::string filename, std::string description, std::string modelPaths)
{
    for (const std::string& name : {projectName, filename})
    {
        // Both names become parts of the path, so they are refused before anything is created on
        // the disk.
        if (name.empty() || name == ".." || HasPathSeparator(name))
            return Fail("Invalid name", name);
    }

    const fs::path folder = "../projects/" + projectName;
    std::error_code error;
    // Existence is tested first because create_directories also returns false when the folder is
    // already there.
    if (!fs::exists(folder) && !fs::create_directories(folder, error))
        return Fail("Failed to create directory", folder);

    const fs::path file = folder / (filename + ".qProj");
    const std::string text = Assignment("project_name", projectName) + Assignment("filename", filename) +
                             Assignment("description", description) + Assignment("model_paths", modelPaths);
    if (!ReplaceFile(file, text))
        return Fail("Failed to create Lua file", file);

    std::cout << "[CreateProjectFile] Lua file created: " << QuotedPath(file) << std::endl;
    return true;
}
