#pragma once

#include <string>
#include <vector>

/// Makes the bytes of a PLY file safe to hand to Assimp, or says why they are not; the empty text means they are.
///
/// Assimp 5.2 trusts a PLY header. It loops for ever on one that does not end, and crashes on missing records, empty
/// faces, indices out of range and sound binary data that happens to start with a line feed.
[[nodiscard]] std::string GuardPlyFile(std::vector<char>& bytes);
