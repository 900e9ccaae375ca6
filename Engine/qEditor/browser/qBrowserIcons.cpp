/*
 * Picks an icon for a browser item from its name alone and supplies the matching texture.
 * BrowserIconPath turns the item into an image path through an ordered table of name endings.
 * BrowserIconTexture takes that path as its key into the shared texture map and loads the image on
 * first request.
 */
#include "browser/qBrowserIcons.h"

#include "qText.h"
#include "qTextureBridge.h"

namespace
{

struct IconRule
{
    std::string_view ending; ///< Of the file's name in lower case.
    const char* icon;
};

/// The first rule that fits wins.
// clang-format off
constexpr IconRule kIconRules[] = {
    {".graph_vars.lua", "config"}, {".graph.lua", "node"}, {".lua", "script"},
    {".vert", "shader_v"}, {".glsl", "shader_v"}, {".vs", "shader_v"},
    {".frag", "shader_f"}, {".fs", "shader_f"},
    {".obj", "stl"}, {".ply", "stl"}, {".stl", "stl"}, {".fbx", "stl"},
    {".gltf", "model"}, {".glb", "model"}, {".dae", "model"}, {".3ds", "model"},
    {".png", "info"}, {".jpg", "info"}, {".jpeg", "info"}, {".bmp", "info"},
    {".tga", "info"}, {".dds", "info"}, {".hdr", "info"},
    {".cfg", "config"}, {".ini", "config"}, {".json", "config"}, {".xml", "config"},
};
// clang-format on

std::string IconPath(const std::string& icon)
{
    return "../content/textures/icons/" + icon + ".png";
}

} // namespace

std::string BrowserIconPath(const BrowserItem& item)
{
    if (item.isFolder)
        return IconPath("path_icon");
    const std::string name = ToLower(item.name);
    for (const auto& [ending, icon] : kIconRules)
    {
        // Order decides here: "A.Graph.lua" also ends with ".lua", but ".graph.lua" stands earlier
        // in the table, so it gets "node" and not "script".
        if (name.ends_with(ending))
            return IconPath(icon);
    }
    return {};
}

ImTextureID BrowserIconTexture(const std::string& iconPath)
{
    using namespace SRV_TEXTURE;
    std::error_code error;
    // The texture service knows an image by its stem.
    const bool loaded = loadedTextures.contains(iconPath) ||
                        (std::filesystem::exists(iconPath, error) && UploadTextureAs(FileStem(iconPath), iconPath));
    // A failed load skips the lookup, because operator[] would add an entry for a path that the
    // map lacks.
    return loaded ? loadedTextures[iconPath] : nullptr;
}
