#pragma once

#include <cstdint>

/// The bytes of a TrueType font: read-only, and valid for as long as qCore is loaded.
struct EmbeddedFont
{
    const void* data = nullptr;
    std::uint64_t size = 0;
};

/// Gives the font built into qCore, DejaVu Sans, which covers Latin and Cyrillic.
QCORE_API void ReturnTypeFont(EmbeddedFont& font);
