#pragma once

#include <string>
#include <string_view>

/// Edits a value kept as text: as numbers for a "vec3" or "vec2", else as it stands. True when it changed; a vector is
/// then written with `decimals` decimals.
bool EditValueText(const std::string& label, std::string_view type, std::string& text, int decimals = 3);
