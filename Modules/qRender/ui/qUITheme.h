#pragma once

#include <imgui.h>

/// The editor's look: slate greys with one teal accent.
void ApplyTheme(ImGuiStyle& style);

/// The height of the UI font at a UI scale, in whole pixels.
float FontPixelsAtScale(float scale);

/// Replaces the atlas's fonts by the embedded one, Latin and Cyrillic, and builds it.
ImFont* BuildFont(ImFontAtlas& atlas, float pixels);
