#pragma once

#include <cstdint>
#include <string>

/// A texture that a mesh refers to.
struct Texture
{
    std::uint32_t id = 0;
    std::string type; ///< What it is used for, such as "diffuse".
    std::string path;
};
