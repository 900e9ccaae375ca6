#pragma once

#include <string>

/// Writes "../projects/<projectName>/<filename>.qProj": the four values as Lua assignments. An existing file is
/// replaced. A name that is not a plain file name, and any failure to write, is reported and gives false.
bool CreateProjectFile(std::string projectName, std::string filename, std::string description, std::string modelPaths);
