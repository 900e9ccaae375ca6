#pragma once

#include <string>
#include <vector>

// A list file is a Lua chunk that returns a list of texts, such as `return { "stone", "wood" }`. It is read from the
// archives first and the disk second. A missing list is an empty list; a broken one is reported and is empty too.
// The entries are taken from 1 to the list's length, in that order; other keys are ignored. An entry that is not a
// text is reported and left out.

/// The names of the UI textures.
QLUABUILDER_API std::vector<std::string> LoadTextureListFromLua(const std::string& listFile);

/// The paths of the material files.
QLUABUILDER_API std::vector<std::string> LoadMaterialsFromLua(const std::string& listFile);

/// The names of the materials that load before the first frame.
QLUABUILDER_API std::vector<std::string> LoadMaterialListFromLua(const std::string& listFile);

/// The paths of model files.
QLUABUILDER_API std::vector<std::string> LoadModelListFromLua(const std::string& listFile);
