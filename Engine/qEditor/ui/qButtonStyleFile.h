#pragma once

// A button style as a block of the layout file, and the list of the textures that such blocks name.

#include "ui/qLayoutTables.h"
#include "ui/qStyledButton.h"

#include <set>

/// The texture of every style written since start-up; a style without one counts as the empty name.
extern std::set<std::string> g_uiTextureNames;

/// Writes the keys of `style` and notes its texture in `g_uiTextureNames`.
void WriteButtonStyle(layout::Writer& block, const UIButtonStyle& style);

/// Takes any value; a key that is absent has its default. A texture that is used but not loaded is logged.
UIButtonStyle ReadButtonStyle(const lua::Value& value);

/// The text of the texture list file: a Lua chunk that returns `g_uiTextureNames`.
std::string TextureListText();
