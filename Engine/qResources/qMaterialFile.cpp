/*
 * Turns Lua material files into `M_Material` values. Both public loaders go through
 * `LoadMaterial`, which runs the chunk in a fresh Lua state and passes the table it returns to
 * `MaterialFromTable`; there the `Read` overloads lay each value over the default already in the
 * field. Only texture paths are filled in, so the texture keys stay empty. `ReadMaterialPaths`
 * stands apart and picks paths out of plain text without opening them.
 */
#include "qMaterialFile.h"

#include "qLuaFiles.h"
#include "qText.h"

#include <filesystem>
#include <iostream>

namespace
{

// Each of these leaves the field alone when the value is of another type.

void Read(const lua::Value& value, std::string& field)
{
    field = value.AsString().value_or(field);
}

void Read(const lua::Value& value, bool& field)
{
    field = value.AsBool().value_or(field);
}

void Read(const lua::Value& value, float& field)
{
    field = static_cast<float>(value.AsNumber().value_or(field));
}

void Read(const lua::Value& value, glm::vec3& color)
{
    // Lua arrays count from 1, so component 0 comes from `value[1]`. Each component falls back by
    // itself: { 0.8, 0.6 } sets the first two and leaves the third as it was.
    for (int i = 0; i < color.length(); ++i)
        Read(value[i + 1], color[i]);
}

M_Material MaterialFromTable(const lua::Value& table, const std::string& defaultName)
{
    M_Material material;
    material.name = table["name"].AsString().value_or(defaultName);
    Read(table["albedoTexturePath"], material.albedoTexturePath);
    Read(table["normalTexturePath"], material.normalTexturePath);
    Read(table["metallicTexturePath"], material.metallicTexturePath);
    Read(table["roughnessTexturePath"], material.roughnessTexturePath);
    Read(table["aoTexturePath"], material.aoTexturePath);
    Read(table["useEmission"], material.useEmission);
    Read(table["emissionAmplitude"], material.emissionAmplitude);
    Read(table["emissionStrength"], material.emissionStrength);
    Read(table["emissionFrequency"], material.emissionFrequency);
    Read(table["emissionTexturePath"], material.emissionTexturePath);
    Read(table["emissionColor"], material.emissionColor);
    Read(table["specularIntensity"], material.specularIntensity);
    Read(table["metallicSaturation"], material.metallicSaturation);
    Read(table["roughnessSaturation"], material.roughnessSaturation);
    Read(table["aoSaturation"], material.aoSaturation);
    Read(table["normalSaturation"], material.normalSaturation);
    Read(table["transparency"], material.transparency);
    Read(table["Color"], material.Color);
    return material;
}

M_Material LoadMaterial(const std::string& path, LuaFileSource source, const std::string& defaultName)
{
    lua::State state{lua::Library::Base};
    const LuaFileResult run = RunLuaFileWithTraceback(state, path, source);
    // Only an archive miss is reported here; a missing disk file goes on to `ExpectLuaTable`.
    if (run.status == LuaFileStatus::NotFound && source == LuaFileSource::ArchivesOnly)
    {
        std::cerr << "[Lua] Failed to read (VFS) " + EscapeControlCharacters(path) + '\n';
        return {};
    }
    // `defaultName` serves only a chunk that gave a table, so a failed file keeps the empty name.
    return ExpectLuaTable(run, path) ? MaterialFromTable(run.value, defaultName) : M_Material();
}

} // namespace

M_Material LoadMaterialFromFile(const std::string& path)
{
    return LoadMaterial(path, LuaFileSource::DiskOnly, FileStem(path));
}

M_Material LoadMaterialFromVFS(const std::string& path)
{
    return LoadMaterial(path, LuaFileSource::ArchivesOnly, path);
}

std::vector<std::string> ReadMaterialPaths(std::istream& text)
{
    std::vector<std::string> paths;
    for (std::string line; std::getline(text, line);)
    {
        std::string path = Trim(line, " \t\r\n");
        // A line such as "content/brass.mat", loses its quotes and comma before its extension is
        // looked at. The comparison is exact, so blank lines and names in .MAT are passed over.
        std::erase_if(path, [](char c) { return c == '"' || c == ','; });
        if (std::filesystem::path(path).extension() == ".mat")
            paths.push_back(std::move(path));
    }
    return paths;
}
