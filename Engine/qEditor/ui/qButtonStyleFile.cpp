/*
 * Converts button styles to and from layout blocks through a single key list, ListKeys, so that
 * saving and loading use the same names. Saving also collects texture names in g_uiTextureNames,
 * which TextureListText renders as Lua; ask for that text after the styles are written. Loading
 * turns a texture's name into a handle, but only if the style uses a texture.
 */
#include "ui/qButtonStyleFile.h"

#include "qLogger.h"
#include "qText.h"
#include "ui/qElementDrawing.h"

#include <cmath>

using namespace layout;

std::set<std::string> g_uiTextureNames;

namespace
{

/// A colour that is kept as four floats.
struct FloatColor
{
    static std::string Write(const ImVec4& color)
    {
        return "{" + JoinNumbers({color.x, color.y, color.z, color.w}) + "}";
    }
    static void Read(const lua::Value& value, ImVec4& color) { color = ReadColor4(value); }
};

/// Rounding would set bits that nobody asked for, so a number with a fraction is no flag at all.
struct BitFlags : Integer<>
{
    static void Read(const lua::Value& value, int& flags)
    {
        // 4.0 gives 4, while 4.5, or a value that is no number, gives 0.
        const std::optional<double> number = value.AsNumber();
        flags = number && *number == std::trunc(*number) ? value.ToInt() : 0;
    }
};

struct TextureName : Text
{
    static std::string Write(const std::string& texture) { return Text::Write(FileStem(texture)); }
};

// The auto parameters let one body serve a Writer with a const style and a Reader with a style to
// fill, so a key added here is both saved and loaded.
void ListKeys(auto& block, auto& style)
{
    block.Key("bgColor", style.bgColor, IfGiven<Color>{});
    block.Key("hoverColor", style.hoverColor, IfGiven<Color>{});
    block.Key("activeColor", style.activeColor, IfGiven<Color>{});
    block.Key("textColor", style.textColor, IfGiven<Color>{});
    block.Key("borderColor", style.borderColor, IfGiven<FloatColor>{});
    block.Key("alpha", style.alpha, Number{1.0f});
    block.Key("cornerRounding", style.cornerRounding, Number{});
    block.Key("padding", style.padding, IfGiven<Vector>{});
    block.Key("hoverScale", style.hoverScale, Number{});
    block.Key("animSpeed", style.animSpeed, Number{10.0f});
    block.Key("borderEnabled", style.borderEnabled, Flag{});
    block.Key("borderThickness", style.borderThickness, Number{1.0f});
    block.Key("borderFlags", style.borderFlags, BitFlags{});
    block.Key("useTexture", style.useTexture, Flag{});
    block.Key("texture", style.texture, TextureName{});
}

void LookUpTexture(UIButtonStyle& style)
{
    const std::string name = FileStem(style.texture);
    // A failed lookup leaves the handle null but keeps the texture as it was read, so the next
    // save still names it.
    style.textureHandle = FindUITexture(name);
    if (style.textureHandle)
        style.texture = name;
    else
        LOG.String("Texture not found in loadedTextures: " + name);
}

} // namespace

void WriteButtonStyle(Writer& block, const UIButtonStyle& style)
{
    ListKeys(block, style);
    // Added even when useTexture is off; the set drops duplicates.
    g_uiTextureNames.insert(FileStem(style.texture));
}

UIButtonStyle ReadButtonStyle(const lua::Value& value)
{
    UIButtonStyle style = ToButtonStyle({});
    const Reader block(value);
    ListKeys(block, style);
    if (style.useTexture && !style.texture.empty())
        LookUpTexture(style);
    return style;
}

std::string TextureListText()
{
    // The set iterates in sorted order, so equal sets give equal text.
    std::string text = "return {\n";
    for (const std::string& name : g_uiTextureNames)
        text += "    " + QuoteLuaString(name) + ",\n";
    return text + "}\n";
}
