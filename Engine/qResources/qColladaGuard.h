#pragma once

#include <string>
#include <string_view>

/// Says why a COLLADA file is not safe to hand to Assimp; the empty text means it is.
///
/// Assimp 5.2 never gets past a character in a mesh's index list that is no part of a number, and fills the memory
/// while it tries. It also reads as far as an accessor says, wherever the array ends.
[[nodiscard]] std::string GuardColladaFile(std::string_view text);
