#pragma once

#include "qMaterial.h"

#include <iosfwd>
#include <string>
#include <vector>

// A material file is a Lua chunk that returns a table keyed like the fields of `M_Material`:
//
//     return { name = "brass", Color = { 0.8, 0.6, 0.2 }, albedoTexturePath = "content/brass.png" }
//
// It runs in a state of its own with only the base library. A key that is absent or of the wrong type keeps its
// default. A file that fails is reported on standard error and gives the default material, whose name is empty.

/// Reads a material from disk. Without a "name" it is named after the file's stem.
M_Material LoadMaterialFromFile(const std::string& path);

/// Reads a material from the archives. Without a "name" it is named after the whole path.
M_Material LoadMaterialFromVFS(const std::string& path);

/// The ".mat" files that a plain text names, one a line. Quotes, commas and surrounding blanks are dropped.
std::vector<std::string> ReadMaterialPaths(std::istream& text);
